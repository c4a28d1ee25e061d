#include "core/score/seed_score.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

TEST(SeedScoreTest, GreysAndRareHuesFallBackUnlessTheFilterIsOff)
{
    const std::vector<ColorPopulation> greys = { { 0xFF808080, 900 }, { 0xFF202020, 100 } };
    EXPECT_EQ(rankSeeds(greys), std::vector<Argb> { 0xFF4285F4 });
    SeedScoreOptions custom;
    custom.fallback = 0xFF123456;
    EXPECT_EQ(rankSeeds(greys, custom), std::vector<Argb> { 0xFF123456 });
    // Unfiltered, the greys count; both lie at one hue, so one is picked:
    // the more chromatic (lighter) one.
    custom.filter = false;
    EXPECT_EQ(rankSeeds(greys, custom), std::vector<Argb> { 0xFF808080 });
    // A vivid color on 1 % of the pixels or less is left out.
    const std::vector<ColorPopulation> rare = { { 0xFF808080, 990 }, { 0xFFFF0000, 10 } };
    EXPECT_EQ(rankSeeds(rare), std::vector<Argb> { 0xFF4285F4 });
}

TEST(SeedScoreTest, FewerDesiredSeedsStandFartherApartInHue)
{
    // Red dominates. For four seeds the pink next to it must be taken; for
    // two, the hues can stay 90 degrees apart, so the pink is passed over.
    const std::vector<ColorPopulation> colors
        = { { 0xFF1E88E5, 200 }, { 0xFFE53935, 500 }, { 0xFFD81B60, 180 }, { 0xFF43A047, 150 } };
    EXPECT_EQ(rankSeeds(colors), (std::vector<Argb> { 0xFFE53935, 0xFFD81B60, 0xFF1E88E5, 0xFF43A047 }));
    SeedScoreOptions two;
    two.desired = 2;
    EXPECT_EQ(rankSeeds(colors, two), (std::vector<Argb> { 0xFFE53935, 0xFF1E88E5 }));
}

} // namespace
} // namespace huelark
