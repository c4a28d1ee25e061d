#include "core/color/linear_rgb.h"
#include "core/color/lstar.h"
#include "core/color/monotone_thresholds.h"

#include "argb_matcher.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace huelark {
namespace {

TEST(LinearRgbTest, EveryChannelRoundTripsThroughLinear)
{
    for (int channel = 0; channel < 256; ++channel) {
        EXPECT_EQ(channelFromLinear(linearized(channel)), channel) << channel;
        if (channel > 0) {
            EXPECT_LT(linearized(channel - 1), linearized(channel)) << channel;
        }
    }
    EXPECT_EQ(linearized(0), 0.0);
    EXPECT_EQ(linearized(255), 100.0);
    EXPECT_EQ(linearized(0x1FF), linearized(0xFF));
}

TEST(LinearRgbTest, TableHoldsCorrectlyRoundedPowers)
{
    // Spot values checked against 40-digit arithmetic; a pow that is one ulp
    // off (as some JavaScript engines are for these channels) fails here.
    struct Case {
        int channel;
        double linear;
    };
    for (const Case &c :
        { Case { 18, 0.6048833022857054 }, Case { 19, 0.6512090792594475 }, Case { 25, 0.9721217320237849 },
            Case { 128, 21.586050011389926 }, Case { 200, 57.75804404296506 } }) {
        EXPECT_EQ(linearized(c.channel), c.linear) << c.channel;
    }
}

// channelFromLinear finds the step in a table instead of evaluating pow;
// it must agree with the formula everywhere, most of all right at the steps.
TEST(LinearRgbTest, ChannelStepsMatchTheFormula)
{
    const auto formula = [](double linear) {
        const double channel = delinearizedChannel(linear);
        const double down = std::floor(channel);
        const double rounded = channel - down >= 0.5 ? down + 1.0 : down;
        return rounded <= 0.0 ? 0 : rounded >= 255.0 ? 255 : int(rounded);
    };
    const auto next = [](double x, int ulps) {
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + std::uint64_t(std::int64_t(ulps)));
    };
    for (int channel = 1; channel < 256; ++channel) {
        // Bisect to the first double that rounds to this channel.
        double low = linearized(channel - 1);
        double high = linearized(channel);
        while (next(low, 1) < high) {
            const double mid = std::bit_cast<double>(
                (std::bit_cast<std::uint64_t>(low) + std::bit_cast<std::uint64_t>(high)) / 2);
            (formula(mid) >= channel ? high : low) = mid;
        }
        for (int ulps = -2; ulps <= 2; ++ulps)
            EXPECT_EQ(channelFromLinear(next(high, ulps)), formula(next(high, ulps)))
                << channel << " " << ulps;
    }
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> linear(-1.0, 101.0);
    for (int i = 0; i < 100000; ++i) {
        const double x = linear(random);
        ASSERT_EQ(channelFromLinear(x), formula(x)) << x;
    }
}

TEST(LinearRgbTest, SettledChannelOnlyWhenTheWholeRangeAgrees)
{
    const double midGrey = linearized(128);
    struct Case {
        double linear;
        double error;
        int expected;
    };
    const Case cases[] = {
        { midGrey, 0.0, 128 },
        { midGrey, 1e-9, 128 },
        { midGrey, 0.5, -1 }, // reaches the neighbouring channels
        { 0.0, 1e-6, 0 },
        { 100.0, 1e-6, 255 },
        { 150.0, 1.0, 255 }, // clamped on both sides
        { -3.0, 1.0, 0 },
        { std::numeric_limits<double>::quiet_NaN(), 0.0, -1 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(settledChannelFromLinear(c.linear, c.error), c.expected) << c.linear << " +- " << c.error;
    // A value right at a step is unsettled by any error beyond rounding.
    const double step = firstDoubleWhere(0.0, 100.0, [](double x) { return channelFromLinear(x) >= 200; });
    EXPECT_EQ(settledChannelFromLinear(step, 0.0), 200);
    EXPECT_EQ(settledChannelFromLinear(step, 1e-12), -1);
}

TEST(LinearRgbTest, OutOfRangeLinearValuesClamp)
{
    EXPECT_EQ(channelFromLinear(-5.0), 0);
    EXPECT_EQ(channelFromLinear(140.0), 255);
    EXPECT_THAT(argbFromLinrgb(-1.0, 50.0, 1000.0), argbEq(0xFF00BCFF));
}

TEST(LstarTest, KnownPointsAndRoundTrip)
{
    EXPECT_EQ(yFromLstar(0.0), 0.0);
    EXPECT_DOUBLE_EQ(yFromLstar(100.0), 100.0);
    EXPECT_NEAR(yFromLstar(50.0), 18.418651851244416, 1e-12);
    // Below L* 8 the curve is linear: Y = L* / kappa * 100.
    EXPECT_NEAR(yFromLstar(4.0), 4.0 * 27.0 / 24389.0 * 100.0, 1e-15);
    for (double lstar = -10.0; lstar <= 110.0; lstar += 0.25)
        EXPECT_NEAR(lstarFromY(yFromLstar(lstar)), lstar, 1e-9) << lstar;
}

TEST(LstarTest, GreysOfLstar)
{
    EXPECT_THAT(argbFromLstar(0.0), argbEq(0xFF000000));
    EXPECT_THAT(argbFromLstar(-3.0), argbEq(0xFF000000));
    EXPECT_THAT(argbFromLstar(100.0), argbEq(0xFFFFFFFF));
    EXPECT_THAT(argbFromLstar(130.0), argbEq(0xFFFFFFFF));
    EXPECT_THAT(argbFromLstar(50.0), argbEq(0xFF777777));
}

} // namespace
} // namespace huelark
