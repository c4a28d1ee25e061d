#include "core/palette/tone_luminance_range.h"

#include "core/color/linear_rgb.h"
#include "core/color/lstar.h"
#include "core/color/srgb_curve.h"
#include "core/color/xyz.h"

#include <algorithm>
#include <array>

namespace huelark {
namespace {

// Far above how closely the solver meets a tone's luminance before rounding,
// yet small next to the gap between neighbouring tones.
constexpr double solverMargin = 1e-4;
constexpr double halfStep = 0.5 / 255.0;

LuminanceRange rangeOfTone(int tone)
{
    const double target = yFromLstar(tone) / 100.0;
    double spread = solverMargin;
    for (double weight : kYFromLinrgb) {
        // A channel cannot carry more light than the whole luminance allows.
        const double mostLinear = std::min(1.0, (target + solverMargin) / weight);
        const double mostFraction = std::min(1.0, delinearizedChannel(mostLinear * 100.0) / 255.0 + halfStep);
        spread += weight * linearSlopeFromEncoded(mostFraction) * halfStep;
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
