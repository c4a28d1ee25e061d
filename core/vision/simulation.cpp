/*
 * Simulates a color in linear light, then encodes the result as 8-bit sRGB. Severity is checked
 * first for every deficiency. Achromatopsia then blends toward a grey here, because machadoMatrix
 * throws for it; the others are a matrix product.
 */
#include "core/vision/simulation.h"

#include "core/color/luminance.h"
#include "core/color/srgb_curve.h"
#include "core/color/xyz.h"
#include "core/vision/machado_matrices.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace huelark {
namespace {

int channelFromLinearUnit(double linear)
{
    const double encoded = encodedFromLinear(std::clamp(linear, 0.0, 1.0));
    // Adding 0.5 before the floor rounds halves up: an encoded 0.5 gives 127.5 and becomes 128.
    return int(std::floor(encoded * 255.0 + 0.5));
}

} // namespace

Vec3 simulatedLinear(Argb argb, Deficiency deficiency, double severity)
{
    // Negating the in-range test also catches NaN, for which both comparisons are false.
    if (!(severity >= 0.0 && severity <= 1.0))
        throw std::invalid_argument("simulatedLinear: severity must lie in 0..1");
    const Vec3 linear = linearizedRgb(argb);
    if (deficiency == Deficiency::Achroma) {
        const double grey = dot(kYFromLinrgb, linear);
        const auto blend = [&](double channel) { return channel * (1.0 - severity) + grey * severity; };
        return { blend(linear[0]), blend(linear[1]), blend(linear[2]) };
    }
    return multiply(linear, machadoMatrix(deficiency, severity));
}

Argb simulateDeficiency(Argb argb, Deficiency deficiency, double severity)
{
    const Vec3 linear = simulatedLinear(argb, deficiency, severity);
    return argbFromRgb(
        channelFromLinearUnit(linear[0]), channelFromLinearUnit(linear[1]), channelFromLinearUnit(linear[2]));
}

} // namespace huelark
