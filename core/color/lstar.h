#pragma once

#include "core/color/argb.h"

namespace huelark {

// CIE L* (lightness, 0..100) and relative luminance Y (0..100, white = 100).
// Both are monotonic over the whole real line; values outside 0..100 are
// extrapolated, not clamped.
double yFromLstar(double lstar);
double lstarFromY(double y);

// CIE constants in their exact rational form.
inline constexpr double kCieEpsilon = 216.0 / 24389.0;
inline constexpr double kCieKappa = 24389.0 / 27.0;

// CIE's f(t) of L*a*b*: the cube root above (6/29)^3, linear below; t is a
// tristimulus value over its white's.
double cieLabF(double t);

// cieLabF with the given cube root.
template<typename CubeRoot> double cieLabFWith(double t, CubeRoot cubeRoot)
{
    return t > kCieEpsilon ? cubeRoot(t) : (kCieKappa * t + 16.0) / 116.0;
}

// The inverse of cieLabF.
double cieLabInvF(double ft);

// The sRGB grey whose L* is closest to lstar; below 0 black, above 100 white.
Argb argbFromLstar(double lstar);

} // namespace huelark
