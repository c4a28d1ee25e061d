#include "color/linear_rgb.h"
#include "color/monotone_thresholds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace huelark {
namespace {

// What the lookup tables replace: the transfer function, rounded half up
// and clamped.
int channelByFormula(double linear)
{
    const double channel = delinearizedChannel(linear);
    const double down = std::floor(channel);
    const double rounded = channel - down >= 0.5 ? down + 1.0 : down;
    return int(std::clamp(rounded, 0.0, 255.0));
}

// The first double at which the formula reaches channel.
double stepOf(int channel)
{
    return firstDoubleWhere(0.0, 100.0, [channel](double x) { return channelByFormula(x) >= channel; });
}

// Around each of the 255 steps, the doubles just below, at and above the
// step must round as the formula does.
TEST(LinearRgb, ChannelStepsMatchTheFormulaAtEveryBoundary)
{
    for (int channel = 1; channel <= 255; ++channel) {
        const double step = stepOf(channel);
        for (const double value : { std::nextafter(step, 0.0), step, std::nextafter(step, 100.0) })
            ASSERT_EQ(channelFromLinear(value), channelByFormula(value)) << channel << " at " << value;
    }
    for (const double value : { -5.0, -0.0, 100.0, 100.01, 250.0 })
        EXPECT_EQ(channelFromLinear(value), channelByFormula(value)) << value;
}

TEST(LinearRgb, SettledChannelOnlyWhenTheWholeRangeAgrees)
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
    const double step = stepOf(200);
    EXPECT_EQ(settledChannelFromLinear(step, 0.0), 200);
    EXPECT_EQ(settledChannelFromLinear(step, 1e-12), -1);
}

} // namespace
} // namespace huelark
