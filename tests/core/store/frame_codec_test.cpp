/*
 * Pins the log's byte format from both the writing and the reading side. Frames from
 * appendValueFrame and appendDeletionFrame are compared with bytes that Expected assembles by
 * hand, so a mistake shared by writer and reader cannot cancel itself out. Single values go
 * through decode for round trips, lossy cases and refusals, while loadFrameLog replays whole
 * sequences of frames into records, locations, a dead count and a key counter. The closing test
 * loads a stored file and encodes its records again, which must reproduce the file's own bytes.
 */
#include "temp_dir.h"

#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/store/byte_reader.h"
#include "core/store/checksum.h"
#include "core/store/frame_codec.h"
#include "core/store/frame_log_loader.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store_error.h"
#include "core/store/value_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace huelark {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds expected bytes by hand, independently of ByteWriter.
struct Expected {
    Bytes bytes;
    Expected &u8(std::uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    // Little-endian, lowest byte first: 0x01020304 becomes 04 03 02 01.
    Expected &u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(std::uint8_t(v >> (8 * i)));
        return *this;
    }
    Expected &f64(double v)
    {
        // Takes the bit pattern of the double, not its numeric value, and stores it in the same
        // little-endian order as u32.
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            bytes.push_back(std::uint8_t(bits >> (8 * i)));
        return *this;
    }
    // Raw bytes without tag or length; callers put the length in front themselves, since text keys
    // and text values use different widths for it.
    Expected &text(std::string_view s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Tag 4 and a four-byte length that counts UTF-8 bytes, not characters: "Blu è già" has 9
    // characters but a length of 11.
    Expected &taggedText(std::string_view s) { return u8(4).u32(std::uint32_t(s.size())).text(s); }
    // Wraps the body (key and value) into a frame: length, body, CRC-32.
    Bytes frame() const
    {
        Expected out;
        // The length covers the whole frame: 4 bytes for itself, the body, and 4 for the checksum,
        // hence the 8.
        out.u32(std::uint32_t(bytes.size() + 8));
        out.bytes.insert(out.bytes.end(), bytes.begin(), bytes.end());
        // The checksum is computed over length and body before u32 appends it, so it does not
        // cover itself.
        return out.u32(crc32(out.bytes)).bytes;
    }
};

RecordCodecRegistry paletteCodecs()
{
    RecordCodecRegistry codecs;
    codecs.registerCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    return codecs;
}

TEST(Checksum, IsTheIsoHdlcCrc32)
{
    const std::string check = "123456789";
    // The standard check value of this CRC-32 variant; a different polynomial, initial value or
    // final XOR would give another number.
    EXPECT_EQ(crc32({ reinterpret_cast<const std::uint8_t *>(check.data()), check.size() }), 0xCBF43926u);
}

// An absent name and an empty one are different inputs: the first is written as the single null
// tag, the second as a text of length 0.
struct LayoutCase {
    std::optional<std::string> name;
    std::string json;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << "name " << c.name.value_or("(none)") << ", " << c.json.size() << " bytes of entries";
}

class PaletteFrameLayout : public testing::TestWithParam<LayoutCase> { };

TEST_P(PaletteFrameLayout, IsByteExact)
{
    const auto &c = GetParam();
    const std::string id = "0b7f5c0e-3d1a-4c2b-9e8f-1a2b3c4d5e6f";
    // 1765843200123.999 ms: the sub-millisecond part is floored away.
    const auto item
        = std::make_shared<PaletteItem>(id, DateTime { 1765843200123999, false }, false, c.name, c.json);

    ByteWriter out;
    appendValueFrame(out, std::uint32_t(0x01020304), StoreValue(item), paletteCodecs());

    // Integer key kind and key, the palette item's type tag 32, then the count of 5 fields. Each
    // field follows as its index and a tagged value, in index order.
    Expected body;
    body.u8(0).u32(0x01020304).u8(32).u8(5);
    body.u8(0).taggedText(id);
    // Tag 18 holds the milliseconds as a double and then a UTC flag, 0 here because the date is
    // local.
    body.u8(1).u8(18).f64(1765843200123.0).u8(0);
    body.u8(2).u8(3).u8(0);
    body.u8(3);
    if (c.name)
        body.taggedText(*c.name);
    else
        body.u8(0);
    body.u8(4).taggedText(c.json);
    const Bytes expected = body.frame();

    EXPECT_EQ(Bytes(out.bytes().begin(), out.bytes().end()), expected);
    // With a name the sum is 7 bytes for key, tag and field count, 42 for the id, 11 for the date,
    // 3 for the flag, 6 + n for the name, 6 plus the JSON, and 8 for length and checksum, giving
    // 83 + n plus the JSON. Without one, the 6 + n shrinks to 2, giving 79.
    const std::size_t n = c.name ? c.name->size() : 0;
    // The name costs its index and tag when absent too.
    EXPECT_EQ(out.size(), c.name ? 83 + n + c.json.size() : 79 + c.json.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, PaletteFrameLayout,
    testing::Values(LayoutCase { "My Blues", R"([{"name":"Error","color":4289724448}])" },
        LayoutCase { std::nullopt, "[]" }, LayoutCase { "Blu è già", R"([{"type":"spacer"}])" },
        LayoutCase { "", "" }));

// A deletion is a frame whose body ends after the key: 4 bytes of length, 1 of key kind, 4 of key
// and 4 of checksum make 13.
TEST(DeletionFrame, IsThirteenBytes)
{
    ByteWriter out;
    appendDeletionFrame(out, std::uint32_t(7));
    EXPECT_EQ(Bytes(out.bytes().begin(), out.bytes().end()), Expected().u8(0).u32(7).frame());
    EXPECT_EQ(out.size(), 13u);
}

TEST(TextKeyFrame, CarriesLengthAndUtf8)
{
    ByteWriter out;
    // The key's length is a single byte counting UTF-8 bytes, so "clé" has length 4 because é
    // takes two.
    appendValueFrame(out, std::string("clé"), StoreValue(true), paletteCodecs());
    EXPECT_EQ(Bytes(out.bytes().begin(), out.bytes().end()),
        Expected().u8(1).u8(4).text("clé").u8(3).u8(1).frame());

    // 256 is the first length that no longer fits the one-byte field, which would wrap to 0.
    ByteWriter refused;
    EXPECT_THROW(appendValueFrame(refused, std::string(256, 'k'), StoreValue(nullptr), paletteCodecs()),
        StoreFormatError);
    EXPECT_EQ(refused.size(), 0u) << "a refused frame leaves nothing behind";
}

// Reads one value from the start of the bytes. Whatever follows it is not checked, so a test using
// this does not prove that the input was used up.
StoreValue decode(const Bytes &bytes, const RecordCodecRegistry &codecs)
{
    ByteReader in(bytes);
    return ValueReader(in, codecs).readValue();
}

TEST(Values, RoundTripThroughTheirTags)
{
    const auto codecs = paletteCodecs();
    // These values all fit the format exactly: the integers go up to 2^53, below which every
    // integer has its own double, and the date-times are whole milliseconds, also before the
    // epoch.
    const std::vector<StoreValue> values = {
        nullptr,
        std::int64_t(0),
        std::int64_t(-42),
        std::int64_t(1) << 53,
        0.1,
        -std::numeric_limits<double>::infinity(),
        true,
        false,
        std::string(),
        std::string("Nuova Palette ✓ 🎨"),
        DateTime { 1765843200123000, false },
        DateTime { -1000, true },
        BigInteger { "-123456789012345678901234567890" },
    };
    for (const auto &value : values) {
        ByteWriter out;
        ValueWriter(out, codecs).writeValue(value);
        EXPECT_EQ(decode(Bytes(out.bytes().begin(), out.bytes().end()), codecs), value)
            << "type " << valueTypeName(value);
    }
}

TEST(Values, LoseWhatTheFormatCannotHold)
{
    const auto codecs = paletteCodecs();
    // The lambda returns what a reader gets back, so each expectation below states the loss
    // itself. 2^53 + 1 lies halfway between two doubles and rounds to 2^53.
    const auto roundTrip = [&](const StoreValue &value) {
        ByteWriter out;
        ValueWriter(out, codecs).writeValue(value);
        return decode(Bytes(out.bytes().begin(), out.bytes().end()), codecs);
    };
    // Integers travel as doubles.
    EXPECT_EQ(roundTrip(std::int64_t((1LL << 53) + 1)), StoreValue(std::int64_t(1LL << 53)));
    // Date-times keep whole milliseconds, floored.
    EXPECT_EQ(roundTrip(DateTime { 1999, false }), StoreValue(DateTime { 1000, false }));
    // Flooring goes towards the past: one microsecond before the epoch becomes a full millisecond
    // before it, where truncation would give 0.
    EXPECT_EQ(roundTrip(DateTime { -1, true }), StoreValue(DateTime { -1000, true }));
}

TEST(Values, ReadTheFormsOnlyOthersWrite)
{
    const auto codecs = paletteCodecs();
    // Any non-zero byte is true; tag 16 is a local date-time.
    EXPECT_EQ(decode(Expected().u8(3).u8(0x80).bytes, codecs), StoreValue(true));
    EXPECT_EQ(decode(Expected().u8(16).f64(1500.0).bytes, codecs), StoreValue(DateTime { 1500000, false }));
    // A fractional integer is truncated towards zero, so -3.9 gives -3, unlike the flooring of
    // date-times.
    EXPECT_EQ(decode(Expected().u8(1).f64(-3.9).bytes, codecs), StoreValue(std::int64_t(-3)));
}

struct BadValueCase {
    const char *what;
    Bytes bytes;
    const char *message; // expected part of the error
};

void PrintTo(const BadValueCase &c, std::ostream *os)
{
    *os << c.what;
}

class BadValues : public testing::TestWithParam<BadValueCase> { };

TEST_P(BadValues, AreRefused)
{
    const auto &c = GetParam();
    // Only StoreFormatError counts as a refusal; another exception type escapes and fails the
    // test. Matching the message shows that the input was refused for the intended reason and not
    // for an earlier one.
    try {
        decode(c.bytes, paletteCodecs());
        FAIL() << c.what << " was accepted";
    } catch (const StoreFormatError &e) {
        EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.what;
    }
}

// In the UTF-8 cases the length matches the bytes supplied, so the encoding check must fail and
// not the bounds check. C0 80 spells U+0000 in two bytes, ED A0 80 is U+D800, and F4 90 80 80 is
// U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(Cases, BadValues,
    testing::Values(BadValueCase { "unassigned tag 13", { 13 }, "unknown value type 13" },
        BadValueCase { "unassigned tag 19", { 19 }, "unknown value type 19" },
        BadValueCase { "unassigned tag 31", { 31 }, "unknown value type 31" },
        BadValueCase { "list tag", { 5, 0, 0, 0, 0 }, "not supported" },
        BadValueCase { "text past the end", Expected().u8(4).u32(10).text("short").bytes,
            "Not enough bytes available." },
        BadValueCase { "cut double", { 2, 0, 0, 0 }, "Not enough bytes available." },
        BadValueCase { "no tag at all", {}, "Not enough bytes available." },
        BadValueCase { "overlong UTF-8", Expected().u8(4).u32(2).u8(0xC0).u8(0x80).bytes, "UTF-8" },
        BadValueCase {
            "UTF-16 surrogate", Expected().u8(4).u32(3).u8(0xED).u8(0xA0).u8(0x80).bytes, "UTF-8" },
        BadValueCase { "truncated sequence", Expected().u8(4).u32(2).u8(0xE2).u8(0x82).bytes, "UTF-8" },
        BadValueCase {
            "above U+10FFFF", Expected().u8(4).u32(4).u8(0xF4).u8(0x90).u8(0x80).u8(0x80).bytes, "UTF-8" },
        BadValueCase { "integer NaN", Expected().u8(1).f64(std::nan("")).bytes, "out of range" },
        BadValueCase { "integer 1e300", Expected().u8(1).f64(1e300).bytes, "out of range" },
        BadValueCase {
            "large integer with a letter", Expected().u8(17).u8(3).text("12a").bytes, "large integer" },
        BadValueCase { "record type without codec", { 33, 0 }, "no codec" },
        BadValueCase { "record without field count", { 32 }, "Not enough bytes available." }));

struct ReadBackCase {
    const char *what;
    std::vector<std::pair<StoreKey, bool>> frames; // key, deletion
    std::vector<StoreKey> present; // in key order
    // Value frames later overwritten or deleted. Deletion frames themselves are not counted.
    std::size_t dead;
    // The highest integer key among the value frames; text keys and the keys of deletions do not
    // raise it.
    std::int64_t autoKeyCounter;
};

void PrintTo(const ReadBackCase &c, std::ostream *os)
{
    *os << c.what;
}

class ReadingBack : public testing::TestWithParam<ReadBackCase> { };

// Keys in any order of arrival come back in key order with the right dead
// count; keys out of order take the reader off its ascending fast path.
TEST_P(ReadingBack, AppliesFramesInOrder)
{
    const auto &c = GetParam();
    const auto codecs = paletteCodecs();
    ByteWriter out;
    for (const auto &[key, deletion] : c.frames) {
        if (deletion)
            appendDeletionFrame(out, key);
        else
            appendValueFrame(out, key,
                StoreValue(std::make_shared<PaletteItem>("id", DateTime {}, false, std::nullopt, "[]")),
                codecs);
    }
    const LoadedLog log = loadFrameLog(out.bytes(), codecs);
    std::vector<StoreKey> present;
    // Every surviving key needs both a record and a location, and the sizes compared below rule
    // out locations left over from deleted keys.
    log.records.forEach([&](const StoreKey &key, const auto &record) {
        EXPECT_TRUE(record);
        EXPECT_TRUE(log.locations.find(key));
        present.push_back(key);
    });
    EXPECT_EQ(present, c.present);
    EXPECT_EQ(log.locations.size(), c.present.size());
    EXPECT_EQ(log.deadEntries, c.dead);
    EXPECT_EQ(log.autoKeyCounter, c.autoKeyCounter);
}

// In the first case the second save of 0 and the deletion of 1 each kill one earlier frame, so
// dead is 2, and the highest key written is 2. In the third, 3 dies by deletion and 5 by
// overwriting, while putting 3 back kills nothing more.
INSTANTIATE_TEST_SUITE_P(Cases, ReadingBack,
    testing::Values(
        ReadBackCase { "ascending with saves and a deletion",
            { { 0u, false }, { 1u, false }, { 0u, false }, { 2u, false }, { 1u, true } }, { 0u, 2u }, 2, 2 },
        ReadBackCase { "descending", { { 9u, false }, { 4u, false }, { 1u, false } }, { 1u, 4u, 9u }, 0, 9 },
        ReadBackCase { "deleted, then put back out of order",
            { { 3u, false }, { 5u, false }, { 3u, true }, { 7u, false }, { 3u, false }, { 5u, false } },
            { 3u, 5u, 7u }, 2, 7 },
        ReadBackCase { "text keys after integers",
            { { "b", false }, { 2u, false }, { "a", false }, { "b", true } }, { 2u, "a" }, 1, 2 },
        ReadBackCase { "a deletion of an absent key", { { 1u, true }, { 0u, false } }, { 0u }, 0, 0 }));

TEST(IndependentFixture, ReadsAndEncodesToTheSameBytes)
{
    const auto file = test::readBytes(HUELARK_TEST_DATA_DIR "/store/independent/palette_items.hls");
    const auto expected
        = nlohmann::json::parse(std::ifstream(HUELARK_TEST_DATA_DIR "/store/independent.expected.json"));
    const auto codecs = paletteCodecs();

    LoadedLog log = loadFrameLog(file, codecs);
    EXPECT_FALSE(log.damaged());
    EXPECT_EQ(log.scan.frameCount, expected["frames"].get<std::size_t>());
    EXPECT_EQ(log.deadEntries, expected["deadEntries"].get<std::size_t>());
    // Fatal on a mismatch, because the loop uses the same index for the loaded records and the
    // expected ones.
    ASSERT_EQ(log.records.size(), expected["records"].size());

    for (std::size_t i = 0; i < log.records.size(); ++i) {
        const auto &want = expected["records"][i];
        const auto &item = dynamic_cast<const PaletteItem &>(*log.records.recordAt(i));
        EXPECT_EQ(log.records.keyAt(i), StoreKey(want["key"].get<std::uint32_t>()));
        EXPECT_EQ(item.id(), want["id"].get<std::string>());
        // The expected file holds milliseconds, while DateTime counts microseconds.
        EXPECT_EQ(item.creationDate(),
            (DateTime { want["milliseconds"].get<std::int64_t>() * 1000, want["isUtc"] }));
        EXPECT_EQ(item.flagged(), want["flagged"].get<bool>());
        EXPECT_EQ(item.name(),
            want["name"].is_null() ? std::nullopt : std::optional(want["name"].get<std::string>()));
        EXPECT_EQ(item.jsonData(), want["jsonData"].get<std::string>());

        // The record's frame, encoded here, is the frame the other encoder wrote.
        const FrameLocation where = log.locations.find(log.records.keyAt(i))->value;
        ByteWriter out;
        appendValueFrame(out, log.records.keyAt(i), StoreValue(log.records.recordAt(i)), codecs);
        EXPECT_EQ(Bytes(out.bytes().begin(), out.bytes().end()),
            Bytes(file.begin() + std::ptrdiff_t(where.offset),
                file.begin() + std::ptrdiff_t(where.offset + where.length)));
    }
}

} // namespace
} // namespace huelark
