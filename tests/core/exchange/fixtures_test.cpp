// Files written by hand from each format's published description, not by
// our writers.

#include "exchange_test_bytes.h"

#include "core/exchange/exchange_reader.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

using test::bytesFromHex;
using test::exchangeTestFile;

// An Adobe Swatch Exchange file: a group "Mare" holding an RGB color, a Gray
// global color and a CMYK spot color whose name has a character outside the
// Basic Multilingual Plane (a surrogate pair).
const std::string aseFixture = bytesFromHex(R"(
    41534546 0001 0000 00000005
    C001 0000000C | 0005 004D 0061 0072 0065 0000
    0001 0000001C | 0004 0042 006C 0075 0000 | 52474220 | 00000000 3ECCCCCD 3F4CCCCD | 0002
    0001 0000001A | 0007 0047 0072 0069 0067 0069 006F 0000 | 47726179 | 3F000000 | 0000
    0001 0000002A | 0009 0052 006F 0073 0073 006F 0020 D83D DFE5 0000 | 434D594B
                    00000000 3F800000 3F800000 00000000 | 0001
    C002 00000000
)");

TEST(ExchangeFixtures, AseGroupNamesThePaletteAndEveryModelIsRead)
{
    EXPECT_EQ(detectImportFormat(aseFixture), ImportFormat::Ase);
    // Float channels scale to bytes: 0.4 and 0.8 of 255 give 0x66 and 0xCC in "Blu", and the gray
    // 0.5 gives 127.5, rounded up to 0x80. Full magenta and yellow without cyan or black make pure
    // red.
    const ExchangePalette expected { "Mare",
        { { "Blu", 0xFF0066CC }, { "Grigio", 0xFF808080 }, { "Rosso \U0001F7E5", 0xFFFF0000 } } };
    EXPECT_EQ(readExchangeFile(aseFixture, "fallback"), expected);
}

TEST(ExchangeFixtures, AseWithoutGroupsTakesTheFallbackName)
{
    // The name has length 1, which is just its terminating zero, so it counts as empty and the
    // color is named by its position.
    const std::string file = bytesFromHex(R"(
        41534546 0001 0000 00000001
        0001 00000016 | 0001 0000 | 52474220 | 3F800000 3F800000 3F800000 | 0002
    )");
    const ExchangePalette expected { "swatches", { { "Color 1", 0xFFFFFFFF } } };
    EXPECT_EQ(readExchangeFile(file, "swatches"), expected);
}

TEST(ExchangeFixtures, GplWithHeaderLinesCommentsTabsAndUnnamedColor)
{
    const std::string file = exchangeTestFile("autumn.gpl");
    EXPECT_EQ(detectImportFormat(file), ImportFormat::Gpl);
    // An unnamed color takes its place in the whole palette, not among the unnamed ones: three
    // named colors come before it, so it is "Color 4".
    const ExchangePalette expected { "Tavolozza d'autunno",
        { { "Bianco", 0xFFFFFFFF }, { "Nero", 0xFF000000 }, { "Arancio bruciato", 0xFFCC5500 },
            { "Color 4", 0xFF808080 }, { "Blu polvere", 0xFF326496 } } };
    EXPECT_EQ(readExchangeFile(file, "fallback"), expected);
}

TEST(ExchangeFixtures, GplWithAlphaChannel)
{
    // With the RGBA channels line the fourth number is alpha, not the start of the name; 128
    // becomes the top byte 0x80. No line names the palette, so the fallback does.
    const std::string file = "GIMP Palette\nChannels: RGBA\n255 0 0 128 Rosso velato\n";
    const ExchangePalette expected { "fallback", { { "Rosso velato", 0x80FF0000 } } };
    EXPECT_EQ(readExchangeFile(file, "fallback"), expected);
}

TEST(ExchangeFixtures, TokensWithNestedGroupsInheritedTypeAndOlderHexValues)
{
    const std::string file = exchangeTestFile("brand.tokens.json");
    EXPECT_EQ(detectImportFormat(file), ImportFormat::Tokens);
    // The name "brand" has to come from the file's content, since the caller passes a different
    // fallback.
    const ExchangePalette expected { "brand",
        { { "primary", 0xFFFF8000 }, { "neutral.light", 0xFFE6E6E6 }, { "neutral.veil", 0x80000000 },
            { "wide", 0xFFFF0000 }, { "legacy", 0xFF336699 } } };
    EXPECT_EQ(readExchangeFile(file, "fallback"), expected);
}

TEST(ExchangeFixtures, TokensOfSeveralGroupsAreNamedByPath)
{
    // The color type at the root reaches both surfaces, while "size" overrides it with its own
    // type and is left out. With two color groups neither can name the palette, so the fallback
    // does and each group stays in its colors' names, which keeps the two surfaces apart.
    const std::string file = R"({
        "$type": "color",
        "light": { "surface": { "$value": "#ffffff" } },
        "dark": { "surface": { "$value": "#000000cc" } },
        "size": { "$type": "dimension", "$value": "4px" }
    })";
    const ExchangePalette expected { "theme",
        { { "light.surface", 0xFFFFFFFF }, { "dark.surface", 0xCC000000 } } };
    EXPECT_EQ(readExchangeFile(file, "theme"), expected);
}

TEST(ExchangeFixtures, JsonMapOfNamesToHexCodes)
{
    // Plain strings are accepted without any "$value" or "$type", and nested keys are joined with
    // dots. CSS puts alpha last and ARGB puts it first, so #22222280 becomes 0x80222222.
    const std::string file = R"({"NuovaPalettePrimario40": "#6750a4", "brand": {"ink": "#22222280"}})";
    const ExchangePalette expected { "colors",
        { { "NuovaPalettePrimario40", 0xFF6750A4 }, { "brand.ink", 0x80222222 } } };
    EXPECT_EQ(readExchangeFile(file, "colors"), expected);
}

TEST(ExchangeFixtures, HexListTakesDeclaredNamesAndPassesOverSelectors)
{
    const std::string file = exchangeTestFile("site.css");
    EXPECT_EQ(detectImportFormat(file), ImportFormat::HexList);
    const ExchangePalette expected { "site",
        { { "brand", 0xFFFF8000 }, { "ink", 0xFF222222 }, { "veil", 0x80000000 }, { "Color 4", 0xFF00AAFF },
            { "Color 5", 0xDDAABBCC } } };
    EXPECT_EQ(readExchangeFile(file, "site"), expected);
}

TEST(ExchangeFixtures, HexListOfScssVariablesAndPlainCodes)
{
    // Codes inside a comment are skipped even when it spans lines, and the empty comment must end
    // at once or it would swallow #000000. In the last line the # follows an ampersand or a
    // letter, so neither #123 is a color.
    const std::string file = "$blu-notte: #0b1026; /* not #123\n #456 */\n#FFF, /**/ #000000\n&#123; a#123\n";
    const ExchangePalette expected { "list",
        { { "blu-notte", 0xFF0B1026 }, { "Color 2", 0xFFFFFFFF }, { "Color 3", 0xFF000000 } } };
    EXPECT_EQ(readExchangeFile(file, "list"), expected);
}

TEST(ExchangeFixtures, HexListCutsLongVariableNamesBetweenCharacters)
{
    // The accented letter takes bytes 256 and 257, so a cut after byte 256 would leave half a
    // character. The expected name drops the letter whole and ends at 255 bytes.
    const std::string name = std::string(255, 'a') + "\u00E8" + "b";
    const ExchangePalette palette = readExchangeFile("--" + name + ": #fff;", "list");
    ASSERT_EQ(palette.colors.size(), 1u);
    EXPECT_EQ(palette.colors[0].name, std::string(255, 'a'));
}

// Names come from comments only in a file exactly as our writer writes it:
// anything else, however close, is read as any stylesheet is.
TEST(ExchangeFixtures, HexListTakesCommentNamesOnlyFromOurOwnStylesheets)
{
    struct Case {
        std::string_view what;
        std::string file;
        std::string_view name; // of the one color, besides the second if any
    };
    // Each file breaks one habit of the writer, such as the palette name in front of each variable
    // ("mare-blu", not "blu"), lower-case digits or the heading. One mismatch anywhere makes the
    // reader give up the comments for the whole file: in the second case "--verde" lacks the
    // prefix, so "mare-blu" also keeps its variable name.
    const Case cases[] = {
        { "variables not named after the comments", "/* Mare */\n:root {\n  --blu: #0066cc; /* Blu */\n}\n",
            "blu" },
        { "a color added by hand",
            "/* Mare */\n:root {\n  --mare-blu: #0066cc; /* Blu */\n  --verde: #00ff00; /* Verde */\n}\n",
            "mare-blu" },
        { "upper-case hex digits", "/* Mare */\n:root {\n  --mare-blu: #0066CC; /* Blu */\n}\n", "mare-blu" },
        { "comments without spaces", "/*Mare*/\n:root {\n  --mare-blu: #0066cc; /*Blu*/\n}\n", "mare-blu" },
        { "a rule after the variables", "/* Mare */\n$mare-blu: #0066cc; /* Blu */\na { color: #00ff00; }\n",
            "mare-blu" },
        { "an escape we do not write", "/* Mare \\q */\n$mare-q-blu: #0066cc; /* Blu */\n", "mare-q-blu" },
        { "Tailwind names in :root", "/* Mare */\n:root {\n  --color-mare-blu: #0066cc; /* Blu */\n}\n",
            "color-mare-blu" },
        { "no heading", ":root {\n  --mare-blu: #0066cc; /* Blu */\n}\n", "mare-blu" },
    };
    for (const Case &c : cases) {
        const ExchangePalette palette = readExchangeFile(c.file, "file");
        // The heading must be ignored along with the color comments, so the palette is named by
        // the fallback and not "Mare".
        EXPECT_EQ(palette.name, "file") << c.what;
        // Indexing an empty vector is undefined, so this check has to stop the test before the
        // first color is read.
        ASSERT_FALSE(palette.colors.empty()) << c.what;
        // Only the first color is compared, because some cases hold a second one.
        EXPECT_EQ(palette.colors[0], (ExchangeColor { std::string(c.name), 0xFF0066CC })) << c.what;
    }
}

TEST(ExchangeFixtures, OurOwnStylesheetGivesItsNamesBackWithCrLfAndByteOrderMark)
{
    // Apart from the byte order mark and the CRLF line ends this is what the writer produces, so
    // neither may count as a difference that turns comment names off.
    const std::string file = "\xEF\xBB\xBF/* Mare */\r\n$mare-blu: #0066cc; /* Blu */\r\n";
    EXPECT_EQ(readExchangeFile(file, "file"), (ExchangePalette { "Mare", { { "Blu", 0xFF0066CC } } }));
}

TEST(ExchangeFixtures, FormatIsToldByContent)
{
    // A byte order mark or leading white space must not hide the signature. The GIMP heading has
    // to match as a whole line, so "GIMP Palettes" is not one, and whatever matches no other
    // format, empty input included, falls to the hex list.
    EXPECT_EQ(detectImportFormat("\xEF\xBB\xBFGIMP Palette\r\n"), ImportFormat::Gpl);
    EXPECT_EQ(detectImportFormat("  \n {}"), ImportFormat::Tokens);
    EXPECT_EQ(detectImportFormat("ASEF"), ImportFormat::Ase);
    EXPECT_EQ(detectImportFormat("GIMP Palettes\n"), ImportFormat::HexList);
    EXPECT_EQ(detectImportFormat(""), ImportFormat::HexList);
}

} // namespace
} // namespace huelark
