#include "core/library/near_color.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

// OKLab of sRGB red is (0.62796, 0.22486, 0.12585) and of white (1, 0, 0),
// as published with the space.
TEST(NearColor, DistanceIsOkLabs)
{
    const NearColor red(0xFFFF0000);
    EXPECT_FLOAT_EQ(red.distanceTo(0xFFFF0000), 0.0f);
    EXPECT_NEAR(red.distanceTo(0xFFFFFFFF), 0.45255, 2e-4);
    EXPECT_NEAR(NearColor(0xFF000000).distanceTo(0xFFFFFFFF), 1.0, 1e-4);
    EXPECT_FLOAT_EQ(red.distanceTo(0x00FF0000), 0.0f) << "alpha is not the color";
}

TEST(NearColor, ShadesOfOneColorAreNearOthersAreNot)
{
    const NearColor blue(0xFF2196F3);
    // Material blue 500 against its neighbours: one step off is near, two are not.
    EXPECT_LT(blue.distanceTo(0xFF1E88E5), NearColor::threshold); // blue 600
    EXPECT_LT(blue.distanceTo(0xFF2A9DF4), NearColor::threshold);
    EXPECT_LT(blue.distanceTo(0xFF03A9F4), NearColor::threshold); // light blue 500
    EXPECT_GT(blue.distanceTo(0xFF1976D2), NearColor::threshold); // blue 700
    EXPECT_GT(blue.distanceTo(0xFF00BCD4), NearColor::threshold); // cyan 500
    EXPECT_GT(blue.distanceTo(0xFF3F51B5), NearColor::threshold); // indigo 500
    EXPECT_GT(blue.distanceTo(0xFF9E9E9E), NearColor::threshold);
}

} // namespace
} // namespace huelark
