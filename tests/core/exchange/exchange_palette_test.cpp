/*
 * Checks the conversion between palette entries and the flat list of named ARGB colors used for
 * exchange, in both directions. Entries passed directly and entries decoded from stored text must
 * give the same palette, so both are compared with one shared expected value.
 */
#include "core/exchange/exchange_palette.h"

#include "core/palette/palette_error.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

// The header, spacer and message give no color and the pair gives two, background first, so these
// six entries become four colors.
const EntryList mixedEntries {
    headerEntry(0xFF000000, 0xFFFFFFFF),
    colorEntry("Primario 40", 0xFF6750A4),
    spacerEntry(),
    pairEntry("Titolo", 0xFFFFFFFF, 0xFF1D1B20, 16.1),
    messageEntry("Nessun contrasto"),
    colorEntry("Trasparente", 0x806750A4),
};

const ExchangePalette mixedPalette { "Nuova Palette",
    { { "Primario 40", 0xFF6750A4 }, { "Titolo background", 0xFFFFFFFF }, { "Titolo text", 0xFF1D1B20 },
        { "Trasparente", 0x806750A4 } } };

TEST(ExchangePalette, TakesColorsAndBothColorsOfPairs)
{
    EXPECT_EQ(exchangePaletteFromEntries("Nuova Palette", mixedEntries), mixedPalette);
}

TEST(ExchangePalette, StoredEntriesGiveTheSameColors)
{
    const auto stored = decodeStoredEntries(storedTextFromEntries(mixedEntries));
    EXPECT_EQ(exchangePaletteFromStored("Nuova Palette", stored), mixedPalette);
}

TEST(ExchangePalette, StoredEntryWithoutItsColorIsRefused)
{
    // In turn: no color, a pair with a background but no text color, a color that is a string, and
    // an element that is not an object.
    for (const std::string_view text : { R"([{"name":"a"}])", R"([{"type":"pair","name":"a","bg":1}])",
             R"([{"name":"a","color":"red"}])", "[3]" }) {
        const auto stored = decodeStoredEntries(text);
        EXPECT_THROW(exchangePaletteFromStored("p", stored), PaletteError) << text;
    }
}

TEST(ExchangePalette, StoredColorWithoutNameKeepsItsColor)
{
    // The numbers are decimal ARGB: 4278190335 is 0xFF0000FF and 4294901760 is 0xFFFF0000. A
    // missing name and a numeric name both become empty.
    const auto stored = decodeStoredEntries(R"([{"color":4278190335},{"name":7,"color":4294901760}])");
    const ExchangePalette expected { "p", { { "", 0xFF0000FF }, { "", 0xFFFF0000 } } };
    EXPECT_EQ(exchangePaletteFromStored("p", stored), expected);
}

TEST(ExchangePalette, ImportedColorsBecomeColorEntries)
{
    const ExchangePalette palette { "p", { { "Blu", 0xFF0000FF }, { "Blu", 0x400000FF } } };
    EXPECT_EQ(
        entriesFromExchangePalette(palette), colorEntries({ { "Blu", 0xFF0000FF }, { "Blu", 0x400000FF } }));
}

} // namespace
} // namespace huelark
