#pragma once

#include "core/color/matrix3.h"
#include "core/colorspace/fast_math.h"

#include <cmath>
#include <limits>
#include <numbers>

// lch and oklch from lab and oklab (lightness, a, b) and back.
namespace huelark::colorspace {

// Where the hue of lch and oklch is powerless.
inline constexpr double lchPowerlessChroma = 0.0015;
inline constexpr double oklchPowerlessChroma = 0.000004;

// Lightness, chroma and the hue in degrees, -180..180 lifted to 0..360, or
// missing (NaN) at a chroma of powerlessChroma or less. Branch-free, so
// that a loop over many colors vectorises.
inline Vec3 polarFromRectangular(const Vec3 &c, double powerlessChroma)
{
    const double chroma = std::sqrt(c[1] * c[1] + c[2] * c[2]);
    const double angle = fast::atan2(c[2], c[1]) * (180 / std::numbers::pi);
    const double hue = angle < 0 ? angle + 360 : angle;
    return { c[0], chroma, chroma <= powerlessChroma ? std::numeric_limits<double>::quiet_NaN() : hue };
}

inline Vec3 rectangularFromPolar(const Vec3 &c)
{
    const double radians = c[2] * std::numbers::pi / 180;
    return { c[0], c[1] * std::cos(radians), c[1] * std::sin(radians) };
}

} // namespace huelark::colorspace
