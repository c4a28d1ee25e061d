/*
 * Drives PaletteIndex through put and erase, then reads it back with search, matches, before and
 * the per-key getters. Small helpers turn names and colors into a PaletteItem, whose JSON the
 * index has to read, and texts into a PaletteQuery. The fixture fills four palettes anew for each
 * test, so a test may replace or erase them freely. The last test uses an index of its own to
 * watch memory.
 */
#include "core/library/palette_index.h"

#include "core/library/near_color.h"
#include "core/models/palette_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace huelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string colorsJson(std::initializer_list<Argb> colors)
{
    std::string json = "[";
    // The size exceeds 1 once a color has been written, so the comma goes before every color but
    // the first: {1, 2} gives [{"color":1},{"color":2}].
    for (const Argb color : colors)
        json += (json.size() > 1 ? ",{\"color\":" : "{\"color\":") + std::to_string(color) + "}";
    return json + "]";
}

PaletteItem palette(
    std::optional<std::string> name, std::initializer_list<Argb> colors = {}, bool flagged = false)
{
    return PaletteItem("id", DateTime {}, flagged, std::move(name), colorsJson(colors));
}

PaletteQuery named(std::string_view text, PaletteOrder order = PaletteOrder::Oldest)
{
    PaletteQuery query;
    query.setNameText(text);
    query.order = order;
    return query;
}

class PaletteIndexTest : public testing::Test {
protected:
    // Keys 3 and 4 stay free so that a later put can land between existing keys. Key 2 has no
    // name, and 1 and 5 are flagged.
    void SetUp() override
    {
        index.put(0, palette("Città del Mare", { 0xFF2196F3 }));
        index.put(1, palette("beach", { 0xFFF44336, 0xFF1E88E5 }, true));
        index.put(2, palette(std::nullopt, { 0xFF4CAF50 }));
        index.put(5, palette("Autumn City", { 0xFF9E9E9E }, true));
    }

    PaletteIndex index;
};

TEST_F(PaletteIndexTest, NameWordsMatchFoldedAnywhereInTheName)
{
    EXPECT_THAT(index.search(named("citta")), ElementsAre(0u));
    EXPECT_THAT(index.search(named("CIT")), ElementsAre(0u, 5u));
    EXPECT_THAT(index.search(named("mare città")), ElementsAre(0u)) << "every word, in any order";
    EXPECT_THAT(index.search(named("mare beach")), IsEmpty());
    EXPECT_THAT(index.search(named("")), ElementsAre(0u, 1u, 2u, 5u));
    EXPECT_THAT(index.search(named("unnamed")), IsEmpty()) << "no fallback name given";
    // Key 2 is matched through the fallback text, which is folded and searched like a name; the
    // query carries it, not the index.
    PaletteQuery unnamed = named("senza");
    unnamed.setUnnamedText("Palette senza nome");
    EXPECT_THAT(index.search(unnamed), ElementsAre(2u));
}

TEST_F(PaletteIndexTest, EachOrder)
{
    EXPECT_THAT(index.search(named("", PaletteOrder::Oldest)), ElementsAre(0u, 1u, 2u, 5u));
    EXPECT_THAT(index.search(named("", PaletteOrder::Newest)), ElementsAre(5u, 2u, 1u, 0u));
    // Folded names: "", "autumn city", "beach", "citta del mare".
    EXPECT_THAT(index.search(named("", PaletteOrder::Name)), ElementsAre(2u, 5u, 1u, 0u));
    // A search by name has already run, so any order kept from it must take in the new key.
    // "BEACH" folds to the same text as key 1, and the lower key goes first.
    index.put(3, palette("BEACH"));
    EXPECT_THAT(index.search(named("", PaletteOrder::Name)), ElementsAre(2u, 5u, 1u, 3u, 0u))
        << "equal names by key; the new key is sorted in";
    index.put(1, palette("zebra"));
    EXPECT_THAT(index.search(named("", PaletteOrder::Name)), ElementsAre(2u, 5u, 3u, 0u, 1u))
        << "after a rename";
}

TEST_F(PaletteIndexTest, ColorSearchListsNearPalettesNearestFirst)
{
    PaletteQuery query;
    query.nearColor = 0xFF1E88E5;
    // Key 1 also holds a red far from the query, so a palette counts by its closest color, not by
    // all of them.
    EXPECT_THAT(index.search(query), ElementsAre(1u, 0u)) << "1 holds the color itself, 0 a near blue";
    query.nearColor = 0xFF2196F3;
    EXPECT_THAT(index.search(query), ElementsAre(0u, 1u));
    query.order = PaletteOrder::Newest;
    // Keys 7 and 0 both hold the exact color, so Newest puts 7 first. Key 1 stays last although it
    // is newer than 0, because distance outranks the order.
    index.put(7, palette("twin", { 0xFF2196F3 }));
    EXPECT_THAT(index.search(query), ElementsAre(7u, 0u, 1u)) << "equally near: the query's order";
    query.nearColor = 0xFF000000;
    EXPECT_THAT(index.search(query), IsEmpty());
}

TEST_F(PaletteIndexTest, FiltersCombine)
{
    // The letter "a" and the flag leave 1 and 5; the red then drops 5, whose only color is grey.
    PaletteQuery query = named("a");
    query.flaggedOnly = true;
    EXPECT_THAT(index.search(query), ElementsAre(1u, 5u));
    query.nearColor = 0xFFF44336;
    EXPECT_THAT(index.search(query), ElementsAre(1u));
    EXPECT_TRUE(index.matches(1, query));
    EXPECT_FALSE(index.matches(5, query));
    // Key 9 was not put, and asking about it gives false rather than an error.
    EXPECT_FALSE(index.matches(9, query));
}

TEST_F(PaletteIndexTest, ChangesReplaceWhatWasKept)
{
    index.put(0, palette("Città", { 0xFF000000 }, true));
    EXPECT_THAT(index.colors(0), ElementsAre(0xFF000000));
    EXPECT_TRUE(index.flagged(0));
    index.erase(1);
    // Erasing a key that is not there changes nothing, so the size drops from four to three, not
    // two.
    index.erase(42);
    EXPECT_EQ(index.size(), 3u);
    EXPECT_FALSE(index.contains(1));
    EXPECT_THAT(index.colors(1), IsEmpty());
    PaletteQuery favourites;
    favourites.flaggedOnly = true;
    EXPECT_THAT(index.search(favourites), ElementsAre(0u, 5u));
}

TEST_F(PaletteIndexTest, BeforeAgreesWithSearch)
{
    // Key 9 shares its folded name with key 1 and its color with key 0, so both the name order and
    // the color order contain a tie that the key has to break.
    index.put(9, palette("beach", { 0xFF2196F3 }));
    for (const auto order : { PaletteOrder::Oldest, PaletteOrder::Newest, PaletteOrder::Name }) {
        for (const bool byColor : { false, true }) {
            PaletteQuery query = named("", order);
            if (byColor)
                query.nearColor = 0xFF2196F3;
            const auto keys = index.search(query);
            // Writing i + 1 < size() keeps an empty result from wrapping around, as size() - 1
            // would on an unsigned type.
            for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
                EXPECT_TRUE(index.before(keys[i], keys[i + 1], query))
                    << paletteOrderName(order) << byColor << i;
                // The swapped pair must be false as well: before is a strict order, and no two
                // different keys count as equal.
                EXPECT_FALSE(index.before(keys[i + 1], keys[i], query))
                    << paletteOrderName(order) << byColor << i;
            }
        }
    }
}

// Replaced and erased palettes do not pile up in the pools.
TEST(PaletteIndex, MemoryFollowsWhatIsKept)
{
    PaletteIndex index;
    const PaletteItem item = palette(std::string(100, 'n'), { 1, 2, 3, 4, 5, 6, 7, 8 });
    for (std::uint32_t key = 0; key < 100; ++key)
        index.put(key, item);
    const std::size_t steady = index.memoryBytes();
    // Each of the 100 keys is replaced ten times. Keeping every old copy would hold about eleven
    // times the steady data, well over the limit of three.
    for (int round = 0; round < 1000; ++round)
        index.put(std::uint32_t(round % 100), item);
    EXPECT_LT(index.memoryBytes(), steady * 3);
    EXPECT_THAT(index.colors(99), ElementsAre(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));
    EXPECT_EQ(index.search(named(std::string(100, 'n'))).size(), 100u);
}

} // namespace
} // namespace huelark
