/*
 * Checks that paletteColors gathers the distinct colors of a palette's JSON text in entry order,
 * and that malformed text gives an empty result. In two tests paletteColorsByDecoding gets the
 * same input and has to agree.
 */
#include "core/library/palette_colors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace huelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PaletteColors, ColorsAndPairsInEntryOrderEachOnce)
{
    // 4280391411 is 0xFF2196F3 and comes back under "again"; -16777216 keeps the low 32 bits
    // 0xFF000000, which the pair's bg already gave. Three colors remain.
    const std::string json = R"([{"type":"header","text":"Main","color":1},)"
                             R"({"name":"Primary","color":4280391411},{"type":"spacer"},)"
                             R"({"bg":4278190080,"fg":4294967295,"type":"pair","ratio":21.0},)"
                             R"({"color":4294967295,"name":"On Primary"},{"type":"message","text":"x"},)"
                             R"({"color":4280391411,"name":"again"},{"color":-16777216}])";
    EXPECT_THAT(paletteColors(json), ElementsAre(0xFF2196F3, 0xFF000000, 0xFFFFFFFF));
    EXPECT_EQ(paletteColorsByDecoding(json), paletteColors(json));
}

TEST(PaletteColors, OnlyIntegerColorsOfTopLevelEntriesCount)
{
    // Only 9 and 11 survive: 7 and 8 sit too deep, and the text "late" overrides 10. A pair
    // without fg still gives its bg.
    const std::string json = R"([{"color":1.5},{"color":"#fff"},{"name":"x"},{"color":{"color":7}},)"
                             R"([{"color":8}],{"type":7,"color":9},{"color":10,"color":"late"},)"
                             R"({"type":"pair","bg":11}])";
    EXPECT_THAT(paletteColors(json), ElementsAre(9u, 11u))
        << "a non-text type is no type; a later member wins";
}

TEST(PaletteColors, TextThatIsNotAnEntryListHoldsNone)
{
    for (const std::string json : { "", "{\"color\":1}", "7", "[{\"color\":1}", "[{\"color\":1}] x",
             "[[[[[[[[[{\"color\":1}]]]]]]]]]", "[1,2]" }) {
        EXPECT_THAT(paletteColors(json), IsEmpty()) << json;
        EXPECT_THAT(paletteColorsByDecoding(json), IsEmpty()) << json;
    }
    EXPECT_THAT(paletteColors("[[[[[[[{\"color\":1}]]]]]]]"), IsEmpty()) << "nested, yet no entry";
    // The list, the entry and six inner arrays make the eight levels.
    EXPECT_THAT(paletteColors("[{\"color\":1,\"deep\":[[[[[[1]]]]]]}]"), ElementsAre(1u)) << "eight levels";
}

} // namespace
} // namespace huelark
