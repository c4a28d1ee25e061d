#pragma once

#include "core/store/byte_reader.h"
#include "core/store/byte_writer.h"
#include "core/store/store_value.h"

#include <cstdint>
#include <memory>
#include <span>

namespace huelark {

class RecordCodecRegistry;

// Reads tagged values (one tag byte, then its payload) from a bounded span.
// Records go through their registered codec.
class ValueReader {
public:
    ValueReader(ByteReader &bytes, const RecordCodecRegistry &codecs)
        : m_bytes(bytes)
        , m_codecs(codecs)
    { }

    std::uint8_t readByte() { return m_bytes.readU8(); }
    // Throws NotEnoughBytesError when the value runs past the span and
    // StoreFormatError for an unknown or unsupported tag, malformed UTF-8, an
    // integer that does not fit 64 bits, a malformed large integer or a record
    // type without a codec.
    StoreValue readValue();

    // Records may hold records; past this depth reading stops with
    // StoreFormatError rather than exhausting the stack.
    static constexpr int maxRecordDepth = 32;

private:
    ByteReader &m_bytes;
    const RecordCodecRegistry &m_codecs;
    int m_depth = 0;
};

// Writes tagged values. Throws StoreFormatError for text longer than
// 2^32 - 1 bytes or not valid UTF-8, a large integer that is not
// "-?[0-9]+" of at most 255 characters, and a record type without a codec.
class ValueWriter {
public:
    ValueWriter(ByteWriter &bytes, const RecordCodecRegistry &codecs)
        : m_bytes(bytes)
        , m_codecs(codecs)
    { }

    void writeByte(std::uint8_t value) { m_bytes.writeU8(value); }
    void writeValue(const StoreValue &value);

private:
    ByteWriter &m_bytes;
    const RecordCodecRegistry &m_codecs;
};

// The record that a record frame's value holds. Throws what readValue()
// throws, and StoreFormatError when the value is not a record.
std::shared_ptr<StoredRecord> readRecordValue(
    std::span<const std::uint8_t> value, const RecordCodecRegistry &codecs);

// The name of the value's type, for messages ("text", "date-time", ...).
const char *valueTypeName(const StoreValue &value);

} // namespace huelark
