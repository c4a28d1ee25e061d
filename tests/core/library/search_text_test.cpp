/*
 * Checks how typed search text is understood: foldForSearch strips case and accents,
 * searchColorFromText decides whether the text is a color, and PaletteQuery keeps the folded
 * words. The order names are checked in both directions.
 */
#include "core/library/palette_query.h"
#include "core/library/search_fold.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

TEST(SearchFold, TakesOffCaseAndAccents)
{
    // One letter may fold to two, as ß does to ss. Bytes that are not valid UTF-8 pass through
    // unchanged instead of ending the text.
    const struct {
        const char *text;
        const char *folded;
    } cases[] = {
        { "Città", "citta" },
        { "CITTÀ", "citta" },
        { "citta\xCC\x80", "citta" }, // a + combining grave, as some keyboards type it
        { "Perché Sì", "perche si" },
        { "Straße Œuvre Æther", "strasse oeuvre aether" },
        { "Ålesund Łódź Ÿ ſ", "alesund lodz y s" }, // both ends of the Latin table
        { "ΑΘΗΝΑ Москва", "αθηνα москва" },
        { "× ÷ 5 #2196F3", "× ÷ 5 #2196f3" },
        { "bad \xFF byte", "bad \xFF byte" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(foldForSearch(c.text), c.folded) << c.text;
}

TEST(SearchText, ColorsAreHexWithAHashOrCssFunctions)
{
    // Hex text has its alpha last while Argb has it first: #f008 doubles to FF 00 00 88 and
    // becomes 0x88FF0000. Without a hash or a function the text stays a name search, so "cafe" is
    // no color.
    const struct {
        const char *text;
        std::optional<Argb> color;
    } cases[] = {
        { "#2196F3", 0xFF2196F3 },
        { "  #2196f3 ", 0xFF2196F3 },
        { "#f00", 0xFFFF0000 },
        { "#f008", 0x88FF0000 },
        { "#2196F380", 0x802196F3 },
        { "rgb(33 150 243)", 0xFF2196F3 },
        { "hsl(0, 100%, 50%)", 0xFFFF0000 },
        { "oklch(1 0 0)", 0xFFFFFFFF },
        { "color(srgb 0 0 1)", 0xFF0000FF },
        { "2196F3", std::nullopt }, // a name, which a palette may well have
        { "cafe", std::nullopt },
        { "Coral", std::nullopt }, // CSS names it, palettes are named so too
        { "navy", std::nullopt },
        { "#12345", std::nullopt },
        { "#21x6F3", std::nullopt },
        { "rgb(33 150", std::nullopt }, // still being typed
        { "Sea (draft)", std::nullopt },
        { "#", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(searchColorFromText(c.text), c.color) << c.text;
}

TEST(SearchText, OrderNamesRoundTrip)
{
    for (const auto order : { PaletteOrder::Oldest, PaletteOrder::Newest, PaletteOrder::Name })
        EXPECT_EQ(paletteOrderFromName(paletteOrderName(order)), order);
    // An unknown name gives nullopt, not a default order, so the caller has to choose one.
    EXPECT_EQ(paletteOrderFromName("Name"), std::nullopt);
    EXPECT_EQ(paletteOrderFromName(""), std::nullopt);
}

TEST(SearchText, QueryWordsAreFoldedAndSpacedOnce)
{
    PaletteQuery query;
    query.setNameText("  Città \t  DEL  ");
    EXPECT_EQ(query.foldedWords, "citta del");
    // Blank text leaves no words, the same as no name filter.
    query.setNameText("   ");
    EXPECT_EQ(query.foldedWords, "");
}

} // namespace
} // namespace huelark
