#include "core/color/linear_rgb.h"

#include "core/color/monotone_thresholds.h"
#include "core/color/srgb_curve.h"

#include <array>
#include <cmath>

namespace huelark {
namespace {

std::array<double, 256> makeLinearTable()
{
    std::array<double, 256> table {};
    for (int channel = 0; channel < 256; ++channel)
        table[channel] = linearFromEncoded(channel / 255.0, kSrgbDecodingThreshold) * 100.0;
    return table;
}

// Nearest integer with halves rounded up (not away from zero), computed so
// that 0.49999999999999994 stays 0.
double roundHalfUp(double value)
{
    const double down = std::floor(value);
    return value - down >= 0.5 ? down + 1.0 : down;
}

} // namespace

double linearized(int channel)
{
    static const std::array<double, 256> table = makeLinearTable();
    return table[channel & 0xFF];
}

double delinearizedChannel(double linear)
{
    return encodedFromLinear(linear / 100.0) * 255.0;
}

namespace {

// The rounded channel steps at 255 fixed linear values; finding the step
// costs a few comparisons instead of a pow.
const LinearStepCounter &channelSteps()
{
    // Step i is where the rounded channel reaches i + 1.
    static const LinearStepCounter counter(
        linearSteps([](double x, int i) { return roundHalfUp(delinearizedChannel(x)) >= i + 1; }));
    return counter;
}

} // namespace

int channelFromLinear(double linear)
{
    return channelSteps()(linear);
}

int settledChannelFromLinear(double linear, double error)
{
    const LinearStepCounter &steps = channelSteps();
    const int channel = steps(linear);
    const bool lowSettled = channel == 0 || steps.thresholds()[channel - 1] <= linear - error;
    const bool highSettled = channel == 255 || linear + error < steps.thresholds()[channel];
    return lowSettled && highSettled ? channel : -1;
}

Argb argbFromLinrgb(double red, double green, double blue)
{
    return argbFromRgb(channelFromLinear(red), channelFromLinear(green), channelFromLinear(blue));
}

} // namespace huelark
