#include "palette/tone_luminance_range.h"

#include "color/linear_rgb.h"
#include "color/lstar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace huelark {
namespace {

// Far above how closely the solver meets a tone's luminance before rounding,
// yet small next to the gap between neighbouring tones.
constexpr double solverMargin = 1e-4;
constexpr double halfStep = 0.5 / 255.0;

// Slope of the sRGB decoding curve at channel fraction v; it only grows with v.
double linearSlope(double v)
{
    return v <= 0.04045 ? 1.0 / 12.92 : 2.4 / 1.055 * std::pow((v + 0.055) / 1.055, 1.4);
}

LuminanceRange rangeOfTone(int tone)
{
    const double target = yFromLstar(tone) / 100.0;
    const double weights[] = { 0.2126, 0.7152, 0.0722 };
    double spread = solverMargin;
    for (double weight : weights) {
        // A channel cannot carry more light than the whole luminance allows.
        const double mostLinear = std::min(1.0, (target + solverMargin) / weight);
        const double mostFraction = std::min(1.0, delinearizedChannel(mostLinear * 100.0) / 255.0 + halfStep);
        spread += weight * linearSlope(mostFraction) * halfStep;
    }
    return { std::max(0.0, target - spread), target + spread };
}

std::array<LuminanceRange, 101> makeRanges()
{
    std::array<LuminanceRange, 101> ranges {};
    for (int tone = 0; tone <= 100; ++tone)
        ranges[std::size_t(tone)] = rangeOfTone(tone);
    return ranges;
}

} // namespace

LuminanceRange toneLuminanceRange(int tone)
{
    static const std::array<LuminanceRange, 101> ranges = makeRanges();
    return ranges[std::size_t(std::clamp(tone, 0, 100))];
}

} // namespace huelark
