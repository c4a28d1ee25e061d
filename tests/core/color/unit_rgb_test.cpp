/*
 * Checks how channel fractions become 8-bit values and how three of them pack into an opaque
 * color. A table of fraction and channel pairs runs through channelFromUnit, and plain tests then
 * cover argbFromUnitRgb and the refusal of NaN. Finite and infinite input clamps to 0..255, so NaN
 * is the one input expected to throw.
 */
#include "core/color/unit_rgb.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace huelark {
namespace {

struct UnitChannelCase {
    double fraction;
    int channel;
};

class UnitChannelTest : public testing::TestWithParam<UnitChannelCase> { };

TEST_P(UnitChannelTest, RoundsToTheNearestChannel)
{
    EXPECT_EQ(channelFromUnit(GetParam().fraction), GetParam().channel) << GetParam().fraction;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// For example 0.498 * 255 is 126.99 and gives 127, while 0.0019 * 255 is 0.48 and gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, UnitChannelTest,
    testing::Values(UnitChannelCase { 0.0, 0 }, UnitChannelCase { 1.0, 255 },
        // 127.5 rounds up; just either side of a half goes to the nearer
        UnitChannelCase { 0.5, 128 }, UnitChannelCase { 0.498, 127 }, UnitChannelCase { 0.0019, 0 },
        UnitChannelCase { 0.002, 1 }, UnitChannelCase { 1.0 / 255.0, 1 },
        UnitChannelCase { 254.0 / 255.0, 254 }, UnitChannelCase { 0.9981, 255 },
        // out of range clamps, including the infinities
        UnitChannelCase { -0.1, 0 }, UnitChannelCase { -0.0, 0 }, UnitChannelCase { 1.5, 255 },
        UnitChannelCase { infinity, 255 }, UnitChannelCase { -infinity, 0 }));

TEST(UnitRgb, ChannelsInOrderAndOpaque)
{
    EXPECT_EQ(argbFromUnitRgb(1.0, 0.5, 0.0), 0xFFFF8000u);
    EXPECT_EQ(argbFromUnitRgb(0.0, 0.0, 1.0), 0xFF0000FFu);
    EXPECT_EQ(argbFromUnitRgb(0.0, 0.0, 0.0), 0xFF000000u);
}

TEST(UnitRgb, NotANumberIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(channelFromUnit(nan), std::invalid_argument);
    // One bad channel is enough to refuse the color.
    EXPECT_THROW(argbFromUnitRgb(0.2, nan, 0.2), std::invalid_argument);
}

} // namespace
} // namespace huelark
