#include "palette/json_text.h"
#include "palette/palette_error.h"
#include "palette/stored_entries.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace huelark {
namespace {

TEST(StoredEntries, EveryKindInProducerOrder)
{
    const EntryList entries {
        colorEntry("Error", 0xFFB00020),
        headerEntry(0x802196F3, 0xFFF44336),
        pairEntry("Primary", 0xFFFFFFFF, 0xFF000000, 21.0),
        spacerEntry(),
        messageEntry("Choose a second color to generate the contrast pairs."),
    };
    EXPECT_EQ(storedTextFromEntries(entries),
        R"([{"name":"Error","color":4289724448},)"
        R"({"type":"header","bgColorHex":"802196F3","fgColorHex":"FFF44336",)"
        R"("text":"Sfondo da \"802196F3\", Testo da \"FFF44336\""},)"
        R"({"type":"pair","name":"Primary","bg":4294967295,"fg":4278190080,"ratio":21.0},)"
        R"({"type":"spacer"},)"
        R"({"type":"message","text":"Choose a second color to generate the contrast pairs."}])");
    EXPECT_EQ(storedTextFromEntries({}), "[]");
}

TEST(StoredEntries, ColorsKeepTheirAlphaAndPlace)
{
    // Colors are stored wherever they sit, as unsigned 32-bit integers.
    const PaletteEntry entry { { "color", Argb(0x00000001) }, { "name", std::string("Primary") },
        { "tint", Argb(0x80FF0000) } };
    EXPECT_EQ(storedTextFromEntries({ entry }), R"([{"color":1,"name":"Primary","tint":2164195328}])");
}

TEST(JsonText, DoublesAreShortestAndAlwaysFloating)
{
    struct Case {
        double value;
        const char *text;
    };
    const Case cases[] = {
        { 21.0, "21.0" },
        { 1.0, "1.0" },
        { 0.0, "0.0" },
        { -0.0, "-0.0" },
        { 6.636343271063746, "6.636343271063746" },
        { 5.5829760909332204, "5.5829760909332204" },
        { 0.1, "0.1" },
        { 7.000000000000001, "7.000000000000001" },
        { 1e21, "1e+21" },
        { 5e-324, "5e-324" },
    };
    for (const Case &c : cases) {
        std::string out;
        appendJsonDouble(out, c.value);
        EXPECT_EQ(out, c.text);
    }
    std::string out;
    EXPECT_THROW(appendJsonDouble(out, std::numeric_limits<double>::quiet_NaN()), PaletteError);
    EXPECT_THROW(appendJsonDouble(out, std::numeric_limits<double>::infinity()), PaletteError);
}

TEST(JsonText, StringsUseTheStandardEscapes)
{
    std::string out;
    appendJsonString(out, std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f caff\xC3\xA8"));
    EXPECT_EQ(out, "\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f caff\xC3\xA8\"");
}

TEST(StoredEntries, DecodingKeepsIntegersAndFloats)
{
    const EntryList entries { colorEntry("Primary", 0x802196F3),
        pairEntry("Tertiary", 0xFF000000, 0xFFFFFFFF, 21.0) };
    const auto decoded = decodeStoredEntries(storedTextFromEntries(entries));
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decodedEntryKind(decoded[0]), EntryKind::Color);
    EXPECT_EQ(decodedColor(decoded[0], "color"), 0x802196F3u);
    EXPECT_TRUE(decoded[0]["color"].is_number_integer());
    EXPECT_EQ(decodedEntryKind(decoded[1]), EntryKind::Pair);
    EXPECT_EQ(decodedColor(decoded[1], "fg"), 0xFFFFFFFFu);
    EXPECT_TRUE(decoded[1]["ratio"].is_number_float());
    EXPECT_EQ(decoded[1].begin().key(), "type");
}

TEST(StoredEntries, DecodingFailures)
{
    EXPECT_THROW(decodeStoredEntries("not json"), PaletteFormatError);
    EXPECT_THROW(decodeStoredEntries(R"({"name":"Primary"})"), PaletteFormatError);
    EXPECT_THROW(decodeStoredEntries(""), PaletteFormatError);

    // Odd elements decode and fail only where they are used.
    const auto decoded = decodeStoredEntries(R"([3,{"type":null,"color":-1},{"type":7,"bg":"x"},{}])");
    ASSERT_EQ(decoded.size(), 4u);
    EXPECT_THROW(decodedEntryKind(decoded[0]), PaletteFormatError);
    EXPECT_THROW(decodedColor(decoded[0], "color"), PaletteFormatError);
    EXPECT_EQ(decodedEntryKind(decoded[1]), EntryKind::Color);
    EXPECT_EQ(decodedColor(decoded[1], "color"), 0xFFFFFFFFu);
    EXPECT_EQ(decodedEntryKind(decoded[2]), EntryKind::Color);
    EXPECT_THROW(decodedColor(decoded[2], "bg"), PaletteEntryError);
    EXPECT_THROW(decodedColor(decoded[3], "color"), PaletteEntryError);
}

} // namespace
} // namespace huelark
