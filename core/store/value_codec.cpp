/*
 * Converts a StoreValue to tagged bytes and back. readValue() chooses the payload's layout by the
 * tag, writeValue() by the variant's alternative, so a change to one layout must be made on both
 * sides. A record goes to its codec, which receives the same reader or writer and can call back
 * for its fields; nested records recurse this way. readRecordValue() is the entry for a value that
 * has to be a record.
 */
#include "core/store/value_codec.h"

#include "core/store/frame_format.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store_error.h"
#include "core/store/stored_record.h"
#include "core/text/utf8.h"

#include <cmath>
#include <limits>
#include <string>

namespace huelark {
namespace {

using frame::Tag;

// Accepts one leading minus and then at least one digit: "-12" and "007" pass, while "", "-" and
// "+5" don't.
bool isDecimalInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::int64_t microsecondsFromMilliseconds(double milliseconds)
{
    // Beyond this the microseconds no longer fit 64 bits (about ±292,000 years).
    constexpr double limit = 9.2e15;
    // The negated form also refuses NaN, for which both comparisons are false. At the limit the
    // product is 9.2e18, still below 2^63 (about 9.22e18).
    if (!(milliseconds >= -limit && milliseconds <= limit))
        throw StoreFormatError("date-time out of range");
    // Rounds down before scaling, also ahead of the epoch: 1.5 gives 1000 and -1.5 gives -2000.
    return std::int64_t(std::floor(milliseconds)) * 1000;
}

double millisecondsFromMicroseconds(std::int64_t microseconds)
{
    // Floor division: the file keeps whole milliseconds, earlier instant first.
    std::int64_t ms = microseconds / 1000;
    // Integer division truncates toward zero, so a negative remainder needs one step down: -1500
    // gives -1, then -2, while -2000 has no remainder and stays -2.
    if (microseconds % 1000 < 0)
        --ms;
    return double(ms);
}

} // namespace

StoreValue ValueReader::readValue()
{
    const std::uint8_t tag = m_bytes.readU8();
    switch (Tag(tag)) {
    case Tag::Null:
        return nullptr;
    case Tag::Integer: {
        const double value = m_bytes.readF64();
        // 2^63 is exact as a double; NaN fails both comparisons.
        constexpr double bound = 9223372036854775808.0;
        if (!(value >= -bound && value < bound))
            throw StoreFormatError("integer value out of range");
        // Drops a fraction toward zero, so 2.9 becomes 2. The range check must come first, as
        // casting a double that doesn't fit is undefined.
        return std::int64_t(value);
    }
    case Tag::Double:
        return m_bytes.readF64();
    case Tag::Boolean:
        return m_bytes.readU8() != 0;
    case Tag::Text: {
        const auto text = m_bytes.readText(m_bytes.readU32());
        if (!isValidUtf8(text))
            throw StoreFormatError("malformed UTF-8 in a text value");
        return std::string(text);
    }
    case Tag::DateTimeWithoutZone:
        // This layout has no flag byte, so the value is taken as local. writeValue() uses the
        // other date-time tag, which carries the flag.
        return DateTime { microsecondsFromMilliseconds(m_bytes.readF64()), false };
    case Tag::BigInteger: {
        const auto text = m_bytes.readText(m_bytes.readU8());
        if (!isDecimalInteger(text))
            throw StoreFormatError("malformed large integer");
        return BigInteger { std::string(text) };
    }
    case Tag::DateTime: {
        const auto microseconds = microsecondsFromMilliseconds(m_bytes.readF64());
        return DateTime { microseconds, m_bytes.readU8() != 0 };
    }
    default:
        break;
    }
    // The rest of the tag is the record's type id, the reverse of the addition in writeValue().
    if (tag >= frame::recordTagOffset) {
        const int typeId = tag - frame::recordTagOffset;
        const RecordCodec *codec = m_codecs.codecFor(typeId);
        if (!codec)
            throw StoreFormatError("no codec is registered for record type id " + std::to_string(typeId));
        // Tested before counting up, so 32 records inside one another are read and the 33rd
        // throws. The count lives in this reader, so it works across codecs as long as they read
        // nested records through the reader they are given.
        if (m_depth >= maxRecordDepth)
            throw StoreFormatError("records nested too deeply");
        ++m_depth;
        // Lowers the depth when the codec returns or throws, so records side by side don't add up;
        // only nesting counts.
        struct Leave {
            int &depth;
            ~Leave() { --depth; }
        } leave { m_depth };
        return codec->read(*this);
    }
    if (tag >= std::uint8_t(Tag::FirstCollection) && tag <= std::uint8_t(Tag::LastCollection))
        throw StoreFormatError("value type " + std::to_string(tag) + " (list or map) is not supported");
    throw StoreFormatError("unknown value type " + std::to_string(tag));
}

void ValueWriter::writeValue(const StoreValue &value)
{
    // Each check runs before the first byte is written, so a refused text or large integer adds
    // nothing to the output. A record's tag, however, is already out when its codec starts on the
    // fields.
    struct Visitor {
        ValueWriter &self;
        ByteWriter &out;

        void operator()(std::nullptr_t) { out.writeU8(std::uint8_t(Tag::Null)); }
        void operator()(std::int64_t integer)
        {
            out.writeU8(std::uint8_t(Tag::Integer));
            // A double holds integers exactly up to a magnitude of 2^53.
            out.writeF64(double(integer));
        }
        void operator()(double number)
        {
            out.writeU8(std::uint8_t(Tag::Double));
            out.writeF64(number);
        }
        void operator()(bool flag)
        {
            out.writeU8(std::uint8_t(Tag::Boolean));
            out.writeU8(flag ? 1 : 0);
        }
        void operator()(const std::string &text)
        {
            if (text.size() > std::numeric_limits<std::uint32_t>::max())
                throw StoreFormatError("text value longer than 4 GiB");
            if (!isValidUtf8(text))
                throw StoreFormatError("text value is not valid UTF-8");
            out.writeU8(std::uint8_t(Tag::Text));
            out.writeU32(std::uint32_t(text.size()));
            out.writeText(text);
        }
        void operator()(const DateTime &dateTime)
        {
            out.writeU8(std::uint8_t(Tag::DateTime));
            out.writeF64(millisecondsFromMicroseconds(dateTime.microsecondsSinceEpoch));
            out.writeU8(dateTime.isUtc ? 1 : 0);
        }
        void operator()(const BigInteger &integer)
        {
            // The length goes into a single byte, hence 255; a minus sign counts toward it.
            if (integer.decimal.size() > 255 || !isDecimalInteger(integer.decimal))
                throw StoreFormatError("malformed large integer");
            out.writeU8(std::uint8_t(Tag::BigInteger));
            out.writeU8(std::uint8_t(integer.decimal.size()));
            out.writeText(integer.decimal);
        }
        void operator()(const std::shared_ptr<StoredRecord> &record)
        {
            if (!record)
                throw StoreFormatError("null record");
            const auto entry = self.m_codecs.codecFor(*record);
            out.writeU8(std::uint8_t(entry.typeId + frame::recordTagOffset));
            entry.codec->write(self, *record);
        }
    };
    std::visit(Visitor { *this, m_bytes }, value);
}

std::shared_ptr<StoredRecord> readRecordValue(
    std::span<const std::uint8_t> value, const RecordCodecRegistry &codecs)
{
    ByteReader bytes(value);
    StoreValue read = ValueReader(bytes, codecs).readValue();
    auto *record = std::get_if<std::shared_ptr<StoredRecord>>(&read);
    if (!record)
        throw StoreFormatError(std::string("holds a ") + valueTypeName(read) + " value, not a record");
    // The pointer sits inside the local variant, so a plain return would copy it instead of moving
    // it out.
    return std::move(*record);
}

const char *valueTypeName(const StoreValue &value)
{
    // Indexed by the variant's position, so the names must keep the order of StoreValue's
    // alternatives: a DateTime has index 5 and yields "date-time".
    static constexpr const char *names[]
        = { "null", "integer", "double", "boolean", "text", "date-time", "large integer", "record" };
    return names[value.index()];
}

} // namespace huelark
