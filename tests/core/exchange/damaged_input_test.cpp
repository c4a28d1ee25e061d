/*
 * Gives the palette readers broken or oversized input and checks that they refuse it with an
 * ExchangeError naming the place and the reason. The tables hold DamagedCase rows, and
 * expectRefused runs a row's reader and compares the start of the message. Positions in ASE files
 * are bytes counted from 0, those in the text formats are lines counted from 1. Rows that call
 * readExchangeFile also test that the format is recognised from the content, since no format is
 * passed. The last two tests look at what comes out instead: the length of messages and the
 * characters left in names.
 */
#include "exchange_test_bytes.h"

#include "core/exchange/exchange_reader.h"
#include "core/exchange/exchange_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace huelark {
namespace {

using test::bytesFromHex;
using testing::StartsWith;

using Reader = ExchangePalette (*)(std::string_view, std::string_view);

// One broken input and the refusal expected for it. The input is owned, but the message is only a
// view: it must point to a literal or to a string that outlives the table, since one built inside
// the initializer would be gone before the loop reads it.
struct DamagedCase {
    std::string_view what;
    Reader reader;
    std::string input;
    std::string_view message; // how the message starts
};

// Builds a valid 12-byte header around a block count of eight hex digits. The count sits at byte 8
// and the first block starts at byte 12, which the offsets in the messages below rely on.
std::string aseHeader(std::string_view count)
{
    return bytesFromHex("41534546 0001 0000") + bytesFromHex(count);
}

// Fails if the reader returns a palette or if the message starts differently. Only ExchangeError
// is caught, so an exception of another type also fails the test. The failures are not fatal, so
// the remaining rows of a table still run. Comparing only the start leaves the rest of the wording
// free.
void expectRefused(const DamagedCase &damaged)
{
    try {
        const ExchangePalette palette = damaged.reader(damaged.input, "fallback");
        ADD_FAILURE() << damaged.what << ": read " << palette.colors.size() << " colors";
    } catch (const ExchangeError &error) {
        EXPECT_THAT(error.what(), StartsWith(std::string(damaged.message))) << damaged.what;
    }
}

TEST(ExchangeDamagedInput, AseIsRefusedNamingTheByte)
{
    // The 18 bytes that follow a name in a color block: 4 for the model, three 4-byte floats of
    // 1.0 and 2 for the color's type. A block's length adds 2 bytes for the name's character count
    // and 2 for each character, the closing zero included. One character gives 2 + 2 + 18 = 22,
    // 0x16, and the rows with 0x14 and 0x18 miss that by 2 on purpose.
    const std::string rgbWhite = "52474220 3F800000 3F800000 3F800000 0002";
    // Offsets follow from the layout: a block has 2 bytes of type and 4 of length before its
    // content. The first block's type is at 12, its length at 14, its name's count at 18 and the
    // first character at 20. With a one-character name the model is at 22 and the second channel
    // at 22 + 4 + 4 = 30. A block takes at least 6 bytes, so 3 blocks need 18 and cannot fit in
    // 14.
    const DamagedCase cases[] = {
        { "wrong magic", readAse, bytesFromHex("41534547 0001 0000 00000000"),
            "byte 0: not an Adobe Swatch Exchange file" },
        { "truncated header", readAse, bytesFromHex("41534546 0001"),
            "byte 6: the file ends inside the header" },
        { "other version", readAse, bytesFromHex("41534546 0002 0000 00000000"),
            "byte 4: version 2 is not read" },
        { "huge block count", readAse, aseHeader("FFFFFFFF"),
            "byte 8: 4294967295 blocks cannot fit in the 0 bytes" },
        { "count too small", readAse,
            aseHeader("00000001") + bytesFromHex("C001 00000002 0000 C002 00000000"),
            "byte 20: 6 bytes follow the last of the 1 blocks" },
        { "count too large", readAse,
            aseHeader("00000003") + bytesFromHex("C001 00000002 0000 C002 00000000"),
            "byte 8: 3 blocks cannot fit in the 14 bytes" },
        { "truncated block", readAse, aseHeader("00000002") + bytesFromHex("C001 00000002 0000 C002 0000"),
            "byte 22: the file ends inside a block's length" },
        { "huge block length", readAse, aseHeader("00000001") + bytesFromHex("C001 FFFFFFFF 0000"),
            "byte 12: block 1 of 1 says 4294967295 bytes, but 2 are left" },
        { "huge name length", readAse,
            aseHeader("00000001") + bytesFromHex("0001 00000008 FFFF 0000 0000 0000"),
            "byte 18: a name of 65535 characters does not fit in its block" },
        { "lone low surrogate", readAse,
            aseHeader("00000001") + bytesFromHex("0001 00000018 0002 DC00 0000" + rgbWhite),
            "byte 20: a name has an unpaired UTF-16 surrogate" },
        { "high surrogate without its pair", readAse,
            aseHeader("00000001") + bytesFromHex("0001 0000001A 0003 0041 D83D 0000" + rgbWhite),
            "byte 22: a name has an unpaired UTF-16 surrogate" },
        { "name without its zero", readAse,
            aseHeader("00000001") + bytesFromHex("0001 00000016 0001 0041" + rgbWhite),
            "byte 18: a name does not end in a zero character" },
        { "LAB color", readAse,
            aseHeader("00000001")
                + bytesFromHex("0001 00000016 0001 0000 4C414220 3F800000 00000000 00000000 0002"),
            "byte 22: LAB colors are not read" },
        { "unknown model", readAse,
            aseHeader("00000001")
                + bytesFromHex("0001 00000016 0001 0000 48535620 3F800000 00000000 00000000 0002"),
            "byte 22: unknown color model" },
        { "not a number", readAse,
            aseHeader("00000001")
                + bytesFromHex("0001 00000016 0001 0000 52474220 3F800000 7FC00000 00000000 0002"),
            "byte 30: a channel value is not a finite number" },
        { "block longer than its content", readAse,
            aseHeader("00000001") + bytesFromHex("0001 00000018 0001 0000" + rgbWhite + "0000"),
            "byte 40: 2 bytes left over at the end of block 1" },
        { "block shorter than its content", readAse,
            aseHeader("00000001") + bytesFromHex("0001 00000014 0001 0000" + rgbWhite),
            "byte 38: block 1 ends inside a color's type" },
        { "unknown block", readAse, aseHeader("00000001") + bytesFromHex("0005 00000000"),
            "byte 12: unknown block type 0x0005" },
        { "group inside a group", readAse,
            aseHeader("00000002") + bytesFromHex("C001 00000002 0000 C001 00000002 0000"),
            "byte 20: a group starts inside another group" },
        { "group end alone", readAse, aseHeader("00000001") + bytesFromHex("C002 00000000"),
            "byte 12: a group ends that has not started" },
        { "no colors", readAse, aseHeader("00000002") + bytesFromHex("C001 00000002 0000 C002 00000000"),
            "the file holds no colors" },
    };
    for (const DamagedCase &damaged : cases)
        expectRefused(damaged);
}

TEST(ExchangeDamagedInput, GplIsRefusedNamingTheLine)
{
    const DamagedCase cases[] = {
        { "wrong first line", readGpl, "GIMP Paletta\n1 2 3\n",
            "line 1: a GIMP palette starts with \"GIMP Palette\"" },
        { "empty", readGpl, "", "line 1: a GIMP palette starts with" },
        { "too few numbers", readExchangeFile, "GIMP Palette\n255 0\n",
            "line 2: a color line needs 3 numbers 0 to 255, then a name" },
        { "value too large", readExchangeFile, "GIMP Palette\n#\n256 0 0 x\n",
            "line 3: 256 is more than 255" },
        { "negative value", readExchangeFile, "GIMP Palette\n1 2 -3 x\n",
            "line 2: \"-3\" is not a channel value 0 to 255" },
        { "not a number", readExchangeFile, "GIMP Palette\r\n12 34 5a6 x\r\n",
            "line 2: \"5a6\" is not a channel value" },
        { "not UTF-8", readExchangeFile, "GIMP Palette\nName: \xC3\n1 2 3\n",
            "line 2: the text is not UTF-8" },
        { "unknown channels", readExchangeFile, "GIMP Palette\nChannels: CMYK\n",
            "line 2: channels must be RGB or RGBA" },
        { "missing alpha", readExchangeFile, "GIMP Palette\nChannels: RGBA\n1 2 3\n",
            "line 3: a color line needs 4 numbers" },
        { "no colors", readExchangeFile, "GIMP Palette\nName: Vuota\n", "the file holds no colors" },
        { "name too long", readExchangeFile, "GIMP Palette\n1 2 3 " + std::string(257, 'x') + "\n",
            "line 2: a name of 257 bytes is longer than 256" },
    };
    for (const DamagedCase &damaged : cases)
        expectRefused(damaged);
}

TEST(ExchangeDamagedInput, TokensAreRefusedNamingTheLine)
{
    const DamagedCase cases[] = {
        { "not JSON", readExchangeFile, "{\n  \"a\": \n}", "line 3: not valid JSON" },
        { "not an object", readTokens, "[1]", "line 1: a tokens file is a JSON object" },
        { "bad hex", readExchangeFile, "{\n \"a\": {\n  \"$value\": \"#12\", \"$type\": \"color\" } }",
            "line 3: token \"a\": \"#12\" is not a hex color" },
        { "component out of range", readExchangeFile,
            R"({"c": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [1.5, 0, 0]}}})",
            "line 1: token \"c\": a component must be a number from 0 to 1" },
        { "two components", readExchangeFile,
            R"({"c": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [1, 0]}}})",
            "line 1: token \"c\": \"components\" must be an array of three numbers" },
        { "alpha as text", readExchangeFile,
            R"({"c": {"$type": "color", "$value": {"hex": "#ffffff", "alpha": "1"}}})",
            "line 1: token \"c\": alpha must be a number from 0 to 1" },
        { "other color space alone", readExchangeFile,
            R"({"c": {"$type": "color", "$value": {"colorSpace": "oklch", "components": [0.5, 0.1, 20]}}})",
            "line 1: token \"c\": the color space \"oklch\" is read only with a \"hex\" beside it" },
        { "reference", readExchangeFile,
            "{\"g\": {\n\"a\": {\"$type\": \"color\", \"$value\": \"#fff\"},\n\"b\": {\"$type\": \"color\", "
            "\"$value\": "
            "\"{g.a}\"}}}",
            "line 3: token \"b\": refers to another token" },
        { "member neither token nor group", readExchangeFile, "{\"g\": {\n\"a\": 3}}",
            "line 2: \"a\" is neither a token nor a group" },
        { "bad hex in a map", readExchangeFile, "{\"g\": {\n\"a\": \"#ggg\"}}",
            "line 2: token \"a\": \"#ggg\" is not a hex color" },
        { "type not text", readExchangeFile, "{\"g\": {\"$type\": 1, \"a\": {\"$value\": \"#fff\"}}}",
            "line 1: $type must be text" },
        { "name given twice", readExchangeFile,
            "{\"a\": {\"$value\": \"#fff\"},\n \"a\": {\"$value\": \"#000\"}}",
            "line 2: the name \"a\" is given twice in one object" },
        { "truncated objects", readExchangeFile, std::string(40, '{').insert(1, "\"a\":"),
            "line 1: not valid JSON" },
        { "nested too deep, valid", readExchangeFile,
            [] {
                // Forty objects, each inside the one before and all closed again, against a limit
                // of 32 levels.
                std::string text;
                for (int i = 0; i < 40; ++i)
                    text += "{\"a\":";
                return text + "1" + std::string(40, '}');
            }(),
            "line 1: nested deeper than 32 levels" },
        { "not UTF-8", readExchangeFile, "{\"a\xFF\": 1}", "line 1: not valid JSON" },
        { "no colors", readExchangeFile, R"({"a": {"$type": "dimension", "$value": "1px"}})",
            "the file holds no colors" },
        { "too many values", readExchangeFile,
            [] {
                std::string text = "{\"a\": [";
                // The zero added after the loop makes one number more than the limit, so the count
                // is exceeded whether or not the array and the object around it are counted.
                for (std::size_t i = 0; i < maxImportJsonValues; ++i)
                    text += "0,";
                return text + "0]}";
            }(),
            "line 1: more than 200000 values" },
    };
    for (const DamagedCase &damaged : cases)
        expectRefused(damaged);
}

TEST(ExchangeDamagedInput, HexListsAreRefusedNamingTheLine)
{
    // A # word of hex digits with the wrong length is refused, but "#id" is not made of hex digits
    // and is passed over, so that file fails only for holding no colors.
    const DamagedCase cases[] = {
        { "five digits", readExchangeFile, "a: #12345;",
            "line 1: \"#12345\" is not a color: a hex code has 3, 4, 6 or 8 digits" },
        { "seven digits", readExchangeFile, "\n\ncolor: #1234567", "line 3: \"#1234567\" is not a color" },
        { "no colors", readExchangeFile, "nothing here #id", "the file holds no colors" },
        { "not UTF-8", readExchangeFile, "ok #fff\n\xFF", "line 2: the text is not UTF-8" },
        { "too many colors", readExchangeFile,
            [] {
                std::string text;
                for (std::size_t i = 0; i <= maxImportColors; ++i)
                    text += "#fff\n";
                return text;
            }(),
            "line 4097: more than 4096 colors" },
        // Our own stylesheet gives names of any length; the import keeps its limit.
        { "long name in a comment", readExchangeFile,
            writeExchangeFile(ExchangeFormat::Css, { "Mare", { { std::string(257, 'b'), 0xFF0066CC } } }),
            "line 3: a name of 257 bytes is longer than 256" },
    };
    for (const DamagedCase &damaged : cases)
        expectRefused(damaged);
}

TEST(ExchangeDamagedInput, FilesOverTheSizeLimitAreRefusedByEveryReader)
{
    std::string large = "GIMP Palette\n1 2 3\n";
    // One byte over the limit: 4 * 1024 * 1024 + 1 = 4194305. The text starts as a GIMP palette,
    // which the ASE and token readers would refuse for its format, so the shared message shows
    // that they check the size before the content.
    large.resize(maxImportBytes + 1, '\n');
    for (const Reader reader : { readExchangeFile, readGpl, readAse, readTokens, readHexList })
        expectRefused({ "too large", reader, large, "the file has 4194305 bytes, more than the 4194304" });
}

// However long the input a message quotes, the message stays short: it is
// laid out in a notice, and a megabyte of text takes minutes there.
TEST(ExchangeDamagedInput, MessagesQuoteAtMostTheStartOfLongInput)
{
    // Long, but under the size limit of 4194304 bytes, which would otherwise be the reason given.
    // The letter is also a hex digit, so "#" and this text form a hex code at fault only for its
    // length.
    const std::string many(3000000, 'a');
    // The messages outlive the table's temporaries.
    const std::string hexWord
        = "line 1: \"#" + std::string(119, 'a') + "\"... (3000001 bytes in all) is not a color";
    // A quote keeps 120 bytes and then gives the full size. Where the text starts with "#", that
    // sign is one of the 120, which leaves 119 letters and a total of 3000001.
    const std::string channel
        = "line 2: \"" + std::string(120, 'a') + "\"... (3000000 bytes in all) is not a channel value";
    const std::string tokenValue
        = "line 1: token \"c\": \"#" + std::string(119, 'a') + "\"... (3000001 bytes in all) is not a hex";
    const std::string tokenName
        = "line 1: \"" + std::string(120, 'a') + "\"... (3000000 bytes in all) is neither";
    const DamagedCase cases[] = {
        { "long hex word", readExchangeFile, "a: #" + many, hexWord },
        { "long channel", readExchangeFile, "GIMP Palette\n" + many + " 0 0 Red\n", channel },
        { "long token value", readExchangeFile, "{\"c\": \"#" + many + "\"}", tokenValue },
        { "long token name", readExchangeFile, "{\"" + many + "\": 1}", tokenName },
        { "unterminated string", readExchangeFile, "{\"c\": \"" + many,
            "line 1: not valid JSON (syntax error" },
    };
    for (const DamagedCase &damaged : cases) {
        expectRefused(damaged);
        try {
            // expectRefused compares only the start of the message, so the reader runs again to
            // measure the whole of it. If nothing is thrown here, the call above has already
            // reported that.
            damaged.reader(damaged.input, "fallback");
        } catch (const ExchangeError &error) {
            EXPECT_LT(std::string_view(error.what()).size(), 400u) << damaged.what;
        }
    }
}

// Names keep what they say, but nothing that moves the cursor, ends the
// line or turns the text around them: each such character becomes U+FFFD,
// whatever the format.
TEST(ExchangeDamagedInput, ControlCharactersInNamesBecomeReplacementCharacters)
{
    // The literal is split because a hex escape takes in all hex digits that follow: written
    // together, the "c" would become part of \xAE.
    const std::string bad = "a\tb\x1B[2J\x7F\xC2\x9B\xE2\x80\xAE"
                            "c\xE2\x81\xA6";
    const std::string r = "\xEF\xBF\xBD";
    // One U+FFFD for each character, not for each byte, so the sequences of two and three bytes
    // give one apiece. The "[2J" after the escape character is ordinary text and stays.
    const std::string kept = "a" + r + "b" + r + "[2J" + r + r + r + "c" + r;
    const ExchangePalette named { bad, { { bad, 0xFF2196F3 } } };
    struct Case {
        std::string_view format;
        std::string file;
    };
    // Five rows write the names and read them back, so writer and reader are tested together. The
    // GIMP row is written by hand and tests the reader alone; its 33 150 243 is the same color,
    // 0x2196F3.
    const Case cases[] = {
        { "tokens", writeExchangeFile(ExchangeFormat::Tokens, named) },
        { "ase", writeExchangeFile(ExchangeFormat::Ase, named) },
        { "gpl", "GIMP Palette\nName: " + bad + "\n33 150 243 " + bad + "\n" },
        { "css", writeExchangeFile(ExchangeFormat::Css, named) },
        { "scss", writeExchangeFile(ExchangeFormat::Scss, named) },
        { "tailwind", writeExchangeFile(ExchangeFormat::Tailwind, named) },
    };
    for (const Case &c : cases) {
        const ExchangePalette palette = readExchangeFile(c.file, "fallback");
        EXPECT_EQ(palette.name, kept) << c.format;
        // Fatal, because the next line indexes the first color.
        ASSERT_EQ(palette.colors.size(), 1u) << c.format;
        EXPECT_EQ(palette.colors[0].name, kept) << c.format;
    }
    // A stylesheet name is made of name characters; C1 and bidi ones are such.
    const ExchangePalette css = readExchangeFile("--x\xC2\x9By\xE2\x80\xAEz: #fff;", "fallback");
    // The name comes back without the leading dashes of the custom property, and the replaced
    // characters do not end it early.
    EXPECT_EQ(css.colors.at(0).name, "x" + r + "y" + r + "z");
}

} // namespace
} // namespace huelark
