#include "exchange/exchange_reader.h"
#include "exchange/exchange_writer.h"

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
    for (int i = 0; i < 256; ++i)
        palette.colors.push_back({ "Value " + std::to_string(i), argbFromRgb(i, 255 - i, (i * 7) % 256) });
    return palette;
}

ExchangePalette opaque(ExchangePalette palette)
{
    for (ExchangeColor &color : palette.colors)
        color.color |= 0xFF000000;
    return palette;
}

// Tabs and line breaks survive the binary and JSON formats but not the
// import, which keeps no control characters in names.
ExchangePalette controlsReplaced(ExchangePalette palette)
{
    for (ExchangeColor &color : palette.colors) {
        if (color.name == "tab\tand line\nbreak")
            color.name = "tab\uFFFDand line\uFFFDbreak";
    }
    return palette;
}

// Line breaks and tabs in names become spaces in the line-based formats.
ExchangePalette singleLine(ExchangePalette palette)
{
    for (ExchangeColor &color : palette.colors) {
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
    EXPECT_EQ(readExchangeFile(file, "fallback"), singleLine(opaque(namedPalette)));
}

TEST(ExchangeRoundTrip, EveryChannelValueComesBackInEachFormat)
{
    const ExchangePalette palette = everyChannelValue();
    for (const ExchangeFormat format : { ExchangeFormat::Tokens, ExchangeFormat::Ase, ExchangeFormat::Gpl })
        EXPECT_EQ(readExchangeFile(writeExchangeFile(format, palette), "x"), palette)
            << exchangeFormatName(format);
}

TEST(ExchangeRoundTrip, StylesheetsGiveTheirColorsBackAsHexCodes)
{
    for (const ExchangeFormat format :
        { ExchangeFormat::Css, ExchangeFormat::Scss, ExchangeFormat::Tailwind }) {
        const std::string file = writeExchangeFile(format, namedPalette);
        EXPECT_EQ(detectImportFormat(file), ImportFormat::HexList) << exchangeFormatName(format);
        const ExchangePalette back = readExchangeFile(file, "fallback");
        EXPECT_EQ(back.name, "fallback");
        ASSERT_EQ(back.colors.size(), namedPalette.colors.size()) << exchangeFormatName(format);
        for (std::size_t i = 0; i < back.colors.size(); ++i)
            EXPECT_EQ(back.colors[i].color, namedPalette.colors[i].color)
                << exchangeFormatName(format) << " " << i;
        const std::string prefix = format == ExchangeFormat::Tailwind ? "color-" : "";
        EXPECT_EQ(back.colors[0].name, prefix + "nuova-palette-pi-blu-primario-40");
        EXPECT_EQ(back.colors[1].name, prefix + "nuova-palette-pi-blu-primario-40-2");
    }
}

TEST(ExchangeRoundTrip, EmptyNamesComeBackNumbered)
{
    const ExchangePalette palette { "", { { "", 0xFF112233 }, { "", 0xFF445566 } } };
    const ExchangePalette expected { "file name", { { "Color 1", 0xFF112233 }, { "Color 2", 0xFF445566 } } };
    for (const ExchangeFormat format : { ExchangeFormat::Tokens, ExchangeFormat::Ase, ExchangeFormat::Gpl })
        EXPECT_EQ(readExchangeFile(writeExchangeFile(format, palette), "file name"), expected)
            << exchangeFormatName(format);
}

} // namespace
} // namespace huelark
