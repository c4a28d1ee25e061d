#pragma once

#include <memory>
#include <typeinfo>

namespace huelark {

class StoredRecord;
class ValueReader;
class ValueWriter;

// Reads and writes one application record type. The store writes the type
// byte (type id + 32) itself; the codec handles the bytes after it.
class RecordCodec {
public:
    virtual ~RecordCodec() = default;

    // The record class this codec handles (exactly, not subclasses).
    virtual const std::type_info &recordType() const = 0;
    // Returns a new, unbound record. Throws StoreFormatError (or
    // NotEnoughBytesError) when the bytes do not form one.
    virtual std::shared_ptr<StoredRecord> read(ValueReader &reader) const = 0;
    // `record` is always of recordType().
    virtual void write(ValueWriter &writer, const StoredRecord &record) const = 0;
};

} // namespace huelark
