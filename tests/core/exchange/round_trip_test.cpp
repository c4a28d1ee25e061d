/*
 * Writes palettes to text in each exchange format, reads them back and compares the result with
 * what that format can carry. Helpers turn the original palette into the expected one by applying
 * a format's known losses, and they are combined when a format has several. The reader gets a
 * fallback name different from the palette's, so a lost palette name shows up as a failure.
 */
#include "core/exchange/exchange_reader.h"
#include "core/exchange/exchange_writer.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

// Names as the Italian and English palettes have them, a name given twice,
// and the characters that could end a name early in some format.
const ExchangePalette namedPalette { "Nuova Palette: più \"blu\" */ è",
    {
        { "Primario 40", 0xFF6750A4 },
        { "Primario 40", 0xFF6750A5 },
        { "Città di notte", 0xFF0B1026 },
        { "Titolo background", 0xFFFFFFFF },
        { "Titolo text", 0xFF1D1B20 },
        { "Semi \u2014 trasparente", 0x806750A4 },
        { "Emoji 🎨 and \\ backslash", 0xFF000000 },
        { "tab\tand line\nbreak", 0xFF102030 },
    } };

// Every byte value in every channel.
ExchangePalette everyChannelValue()
{
    ExchangePalette palette { "Every value", {} };
    // Red counts up and green counts down. Blue steps by 7, which shares no factor with 256, so it
    // also takes each value once: 37 gives 259 % 256 = 3. The colors must be opaque, because the
    // test compares them unchanged even for formats that drop alpha.
    for (int i = 0; i < 256; ++i)
        palette.colors.push_back({ "Value " + std::to_string(i), argbFromRgb(i, 255 - i, (i * 7) % 256) });
    return palette;
}

ExchangePalette opaque(ExchangePalette palette)
{
    // Setting the top byte leaves the other channels alone: 0x806750A4 becomes 0xFF6750A4. The
    // palette is a copy, so the shared one keeps its alpha.
    for (ExchangeColor &color : palette.colors)
        color.color |= 0xFF000000;
    return palette;
}

// Tabs and line breaks survive the binary and JSON formats but not the
// import, which keeps no control characters in names.
ExchangePalette controlsReplaced(ExchangePalette palette)
{
    for (ExchangeColor &color : palette.colors) {
        // The whole name is matched, so another name with control characters added to the shared
        // palette needs its own replacement here.
        if (color.name == "tab\tand line\nbreak")
            color.name = "tab\uFFFDand line\uFFFDbreak";
    }
    return palette;
}

// Line breaks and tabs in names become spaces in the line-based formats.
ExchangePalette singleLine(ExchangePalette palette)
{
    for (ExchangeColor &color : palette.colors) {
        // Going byte by byte cannot damage accented letters or emoji, since UTF-8 never uses the
        // tab or line feed byte inside a longer character.
        for (char &c : color.name)
            c = c == '\t' || c == '\n' ? ' ' : c;
    }
    return palette;
}

TEST(ExchangeRoundTrip, TokensKeepNamesColorsAndAlpha)
{
    const std::string file = writeExchangeFile(ExchangeFormat::Tokens, namedPalette);
    EXPECT_EQ(detectImportFormat(file), ImportFormat::Tokens);
    EXPECT_EQ(readExchangeFile(file, "fallback"), controlsReplaced(namedPalette));
}

TEST(ExchangeRoundTrip, AseKeepsNamesAndColorsButNotAlpha)
{
    const std::string file = writeExchangeFile(ExchangeFormat::Ase, namedPalette);
    EXPECT_EQ(detectImportFormat(file), ImportFormat::Ase);
    EXPECT_EQ(readExchangeFile(file, "fallback"), opaque(controlsReplaced(namedPalette)));
}

TEST(ExchangeRoundTrip, GplKeepsNamesOnOneLineAndColorsButNotAlpha)
{
    const std::string file = writeExchangeFile(ExchangeFormat::Gpl, namedPalette);
    EXPECT_EQ(detectImportFormat(file), ImportFormat::Gpl);
    // No control characters need replacing here: the tab and line break are already spaces in the
    // file when the import sees them.
    EXPECT_EQ(readExchangeFile(file, "fallback"), singleLine(opaque(namedPalette)));
}

TEST(ExchangeRoundTrip, EveryChannelValueComesBackInEachFormat)
{
    const ExchangePalette palette = everyChannelValue();
    for (const ExchangeFormat format : allExchangeFormats)
        EXPECT_EQ(readExchangeFile(writeExchangeFile(format, palette), "x"), palette)
            << exchangeFormatName(format);
}

constexpr ExchangeFormat stylesheetFormats[]
    = { ExchangeFormat::Css, ExchangeFormat::Scss, ExchangeFormat::Tailwind };

TEST(ExchangeRoundTrip, StylesheetsKeepNamesColorsAndAlpha)
{
    for (const ExchangeFormat format : stylesheetFormats) {
        const std::string file = writeExchangeFile(format, namedPalette);
        EXPECT_EQ(detectImportFormat(file), ImportFormat::HexList) << exchangeFormatName(format);
        EXPECT_EQ(readExchangeFile(file, "fallback"), controlsReplaced(namedPalette)) << exchangeFormatName(
            format) << "\n" << file;
    }
}

// Each name as the palette's and as a color's, beside a plain one: the
// comments carry it whatever it holds, the escapes of the comments included.
TEST(ExchangeRoundTrip, StylesheetCommentsGiveEachNameBack)
{
    struct Case {
        std::string name;
        // Empty means the name comes back unchanged, so a name that should come back empty cannot
        // be expressed here.
        std::string back; // when the import changes it
    };
    const std::string r = "\uFFFD";
    // Several names contain what looks like a comment end or an escape already: a literal "\9"
    // must not come back as a tab, so backslashes need escaping too. The line separators U+2028
    // and U+2029 survive, but the bidirectional override U+202E is replaced like the tab and line
    // feed.
    const Case cases[] = {
        { "Blu di sera", {} },
        { "Citt\u00E0 \u00E8 pi\u00F9 blu", {} },
        { "*/ } body { color: red; /*", {} },
        { "**/ \\*/ / *", {} },
        { "say \"hi\" and 'bye'", {} },
        { "\U0001F3A8 Tavolozza \U0001F30A", {} },
        { "#{$undefined} #\\{", {} },
        { "\\ \\\\ \\9 \\2028 \\", {} },
        { "line\u2028and\u2029paragraph", {} },
        { " ", {} },
        { "  leading and trailing  ", {} },
        { "-", {} },
        { "tab\tline\nbidi\u202Eend", "tab" + r + "line" + r + "bidi" + r + "end" },
    };
    for (const ExchangeFormat format : stylesheetFormats) {
        for (const Case &c : cases) {
            const ExchangePalette palette { c.name, { { c.name, 0x80123456 }, { "Plain", 0xFF654321 } } };
            const std::string back = c.back.empty() ? c.name : c.back;
            const ExchangePalette expected { back, { { back, 0x80123456 }, { "Plain", 0xFF654321 } } };
            const std::string file = writeExchangeFile(format, palette);
            EXPECT_EQ(readExchangeFile(file, "fallback"), expected) << exchangeFormatName(format) << "\n"
                                                                    << file;
        }
    }
}

TEST(ExchangeRoundTrip, EmptyNamesComeBackNumbered)
{
    const ExchangePalette palette { "", { { "", 0xFF112233 }, { "", 0xFF445566 } } };
    // An empty palette name gives way to the fallback, and empty color names are numbered from 1
    // by position.
    const ExchangePalette expected { "file name", { { "Color 1", 0xFF112233 }, { "Color 2", 0xFF445566 } } };
    for (const ExchangeFormat format : allExchangeFormats)
        EXPECT_EQ(readExchangeFile(writeExchangeFile(format, palette), "file name"), expected)
            << exchangeFormatName(format);
}

} // namespace
} // namespace huelark
