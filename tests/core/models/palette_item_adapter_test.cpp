/*
 * Checks how PaletteItemAdapter rebuilds a palette from a stored record. The fixture's read writes
 * index and value pairs with ValueWriter and decodes the bytes with ValueReader, which finds the
 * adapter through the shared codec registry. The tests vary the order, presence and types of the
 * fields and expect either a PaletteItem or a StoreFormatError.
 */
#include "core/models/palette_item_adapter.h"

#include "core/models/palette_item.h"
#include "core/store/byte_reader.h"
#include "core/store/record_codec_registry.h"
#include "core/store/store_error.h"
#include "core/store/value_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace huelark {
namespace {

using Field = std::pair<std::uint8_t, StoreValue>;

class PaletteItemAdapterTest : public testing::Test {
protected:
    // Records written with tag 32 in read are decoded by the codec registered here as 0.
    PaletteItemAdapterTest() { m_codecs.registerCodec(0, std::make_shared<PaletteItemAdapter>()); }

    // Decodes a record written as tag 32, a field count and the given pairs.
    std::shared_ptr<PaletteItem> read(const std::vector<Field> &fields)
    {
        ByteWriter out;
        ValueWriter writer(out, m_codecs);
        writer.writeByte(32);
        // The count is one byte, so a test may pass at most 255 fields.
        writer.writeByte(std::uint8_t(fields.size()));
        for (const auto &[index, value] : fields) {
            writer.writeByte(index);
            writer.writeValue(value);
        }
        ByteReader in(out.bytes());
        auto value = ValueReader(in, m_codecs).readValue();
        // std::get throws if the value is no record, while a record of another type gives a null
        // pointer, so check the result before use where that matters.
        return std::dynamic_pointer_cast<PaletteItem>(std::get<std::shared_ptr<StoredRecord>>(value));
    }

    RecordCodecRegistry m_codecs;
};

// Whole milliseconds, in local time: the microseconds end in 000, so cutting to the millisecond
// loses nothing.
const DateTime when { 1765843200123000, false };

TEST_F(PaletteItemAdapterTest, TakesFieldsInAnyOrderLaterOnesWinUnknownOnesSkipped)
{
    // Field 3 comes twice and the last one counts. The unknown field 9 has to be read past, or the
    // fields after it would be misread.
    const auto item
        = read({ { 4, std::string("[]") }, { 9, std::string("ignored") }, { 3, std::string("first") },
            { 2, true }, { 1, when }, { 0, std::string("uuid") }, { 3, std::string("second") } });
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id(), "uuid");
    EXPECT_EQ(item->creationDate(), when);
    EXPECT_TRUE(item->flagged());
    EXPECT_EQ(item->name(), "second");
    EXPECT_EQ(item->jsonData(), "[]");
    EXPECT_FALSE(item->isInStore());
}

TEST_F(PaletteItemAdapterTest, NameMayBeNullOrAbsent)
{
    const std::vector<Field> base
        = { { 0, std::string("u") }, { 1, when }, { 2, false }, { 4, std::string("[]") } };
    EXPECT_EQ(read(base)->name(), std::nullopt);
    auto withNull = base;
    withNull.emplace_back(3, nullptr);
    EXPECT_EQ(read(withNull)->name(), std::nullopt);
}

TEST_F(PaletteItemAdapterTest, RefusesMissingOrMistypedFields)
{
    const std::vector<Field> good
        = { { 0, std::string("u") }, { 1, when }, { 2, false }, { 3, nullptr }, { 4, std::string("[]") } };
    // The message names the field, the expected type and the type found.
    const std::vector<std::pair<Field, const char *>> breakages = {
        { { 0, std::int64_t(5) }, "field id: expected text, found integer" },
        { { 1, std::string("2026-01-01") }, "field creationDate: expected date-time, found text" },
        { { 2, std::int64_t(1) }, "field flagged: expected boolean, found integer" },
        { { 3, true }, "field name: expected text or null, found boolean" },
        { { 4, nullptr }, "field jsonData: expected text, found null" },
    };
    for (const auto &[replacement, message] : breakages) {
        auto fields = good;
        // The correct field stays in front, so the error must come from the later value that
        // overrides it.
        fields.push_back(replacement);
        try {
            read(fields);
            ADD_FAILURE() << message << " was accepted";
        } catch (const StoreFormatError &e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(message));
        }
    }
    auto missing = good;
    // Drops field 1, creationDate. Unlike the name, it has no meaning when absent.
    missing.erase(missing.begin() + 1);
    EXPECT_THROW(read(missing), StoreFormatError);
}

} // namespace
} // namespace huelark
