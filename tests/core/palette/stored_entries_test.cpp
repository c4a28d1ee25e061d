/*
 * Turns entry lists into their stored JSON text and decodes such text again, pinning the exact
 * characters on the way out and the error types on the way in. Writing throws PaletteError for
 * values that JSON cannot hold. Decoding refuses malformed text, an outer value that is not an
 * array and too deep nesting at once, while single elements are checked only when decodedEntryKind
 * or decodedColor reads them.
 */
#include "core/palette/palette_error.h"
#include "core/palette/stored_entries.h"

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
    // Colors are written in decimal: 0x80FF0000 is 2147483648 + 16711680 = 2164195328, which is
    // above the range of a signed 32-bit integer.
    EXPECT_EQ(storedTextFromEntries({ entry }), R"([{"color":1,"name":"Primary","tint":2164195328}])");
}

// The ratio of a pair is the one number an entry holds.
std::string storedRatio(double ratio)
{
    // Cuts the number out of the text around it: the known start goes by its length, and the last
    // two characters are the closing "}]", so a ratio of 21 leaves "21.0".
    const std::string text = storedTextFromEntries({ pairEntry("P", 0, 0, ratio) });
    const std::string before = R"([{"type":"pair","name":"P","bg":0,"fg":0,"ratio":)";
    EXPECT_EQ(text.substr(0, before.size()), before);
    return text.substr(before.size(), text.size() - before.size() - 2);
}

TEST(StoredEntries, NumbersAreShortestAndAlwaysFloating)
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
        // Where the JSON library's own digits would be longer.
        { 5.357733548703838, "5.357733548703838" },
        { 0.1, "0.1" },
        { 7.000000000000001, "7.000000000000001" },
        { 1e21, "1e+21" },
        { 5e-324, "5e-324" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(storedRatio(c.value), c.text);
    // JSON has no spelling for NaN or infinity, so writing must throw rather than store a null or
    // an invalid token.
    for (double unwritable : { std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() })
        EXPECT_THROW(storedTextFromEntries({ pairEntry("P", 0, 0, unwritable) }), PaletteError) << unwritable;
}

TEST(StoredEntries, TextUsesTheStandardEscapes)
{
    EXPECT_EQ(storedTextFromEntries({ messageEntry("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f caff\xC3\xA8") }),
        "[{\"type\":\"message\",\"text\":\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f caff\xC3\xA8\"}]");
    // Bytes that are not UTF-8 cannot be JSON text.
    EXPECT_THROW(storedTextFromEntries({ messageEntry("caff\xC3") }), PaletteError);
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
    // The ".0" written for 21.0 is what makes the parser return a float; a bare "21" would come
    // back as an integer.
    EXPECT_TRUE(decoded[1]["ratio"].is_number_float());
    // The first key is still "type", so decoding keeps the written order; sorted keys would start
    // with "bg".
    EXPECT_EQ(decoded[1].begin().key(), "type");
}

TEST(StoredEntries, DecodingFailures)
{
    EXPECT_THROW(decodeStoredEntries("not json"), PaletteFormatError);
    EXPECT_THROW(decodeStoredEntries(R"({"name":"Primary"})"), PaletteFormatError);
    EXPECT_THROW(decodeStoredEntries(""), PaletteFormatError);

    // Odd elements decode and fail only where they are used.
    const auto decoded = decodeStoredEntries(R"([3,{"type":null,"color":-1},{"type":7,"bg":"x"},{}])");
    // Element 0 is not an object and gives the format error; a missing or wrongly typed color
    // gives the entry error. A null or numeric "type" names no kind and reads as Color.
    ASSERT_EQ(decoded.size(), 4u);
    EXPECT_THROW(decodedEntryKind(decoded[0]), PaletteFormatError);
    EXPECT_THROW(decodedColor(decoded[0], "color"), PaletteFormatError);
    EXPECT_EQ(decodedEntryKind(decoded[1]), EntryKind::Color);
    // A negative integer is reduced to its low 32 bits, so -1 becomes 0xFFFFFFFF.
    EXPECT_EQ(decodedColor(decoded[1], "color"), 0xFFFFFFFFu);
    EXPECT_EQ(decodedEntryKind(decoded[2]), EntryKind::Color);
    EXPECT_THROW(decodedColor(decoded[2], "bg"), PaletteEntryError);
    EXPECT_THROW(decodedColor(decoded[3], "color"), PaletteEntryError);
}

// [{"v":[[...[1]...]]}] with `levels` levels in all.
std::string nested(int levels)
{
    // The outer array and the object are two of the levels, so nested(3) gives [{"v":[1]}]. levels
    // must be at least 2, or the repeat count would be negative.
    const int inner = levels - 2;
    return R"([{"v":)" + std::string(std::size_t(inner), '[') + "1" + std::string(std::size_t(inner), ']')
        + "}]";
}

TEST(StoredEntries, NestingIsBoundedBeforeParsing)
{
    EXPECT_EQ(decodeStoredEntries(nested(maxStoredNesting)).size(), 1u);
    EXPECT_THROW(decodeStoredEntries(nested(maxStoredNesting + 1)), PaletteFormatError);

    // Far too deep to walk recursively, closed or left open.
    const std::string deep(100000, '[');
    EXPECT_THROW(decodeStoredEntries(deep + std::string(deep.size(), ']')), PaletteFormatError);
    EXPECT_THROW(decodeStoredEntries(deep), PaletteFormatError);
    // Closing brackets inside a string do not pay for real ones.
    const std::string closers(deep.size(), ']');
    // If the 100000 quoted closers were counted, the depth would fall to -99999 and the real
    // opening run would bring it back only to 1.
    EXPECT_THROW(decodeStoredEntries(R"([")" + closers + R"(",)" + deep + closers + "]"), PaletteFormatError);

    // Brackets inside strings, escaped quotes and backslashes included, are text.
    const std::string brackets(100, '[');
    // The quote after the escaped backslash really ends its string. Taking it as escaped too would
    // swap text and structure from there on.
    const auto decoded = decodeStoredEntries(
        R"([{"name":")" + brackets + R"(\"{{{{{{{{{{{{","text":"\\"},{"name":"}}}}}}}}}}}}]]]]]]]]"}])");
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0]["name"], brackets + "\"{{{{{{{{{{{{");
    EXPECT_EQ(decoded[0]["text"], "\\");
}

} // namespace
} // namespace huelark
