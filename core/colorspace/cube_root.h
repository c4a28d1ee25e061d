#pragma once

#include "core/colorspace/fast_math.h"

#include <cmath>

namespace huelark::colorspace {

// Whether cubeRoot finds x's root itself: magnitudes of 2^-700..2^700.
inline bool isOwnCubeRoot(double x)
{
    const double a = std::fabs(x);
    return (a >= 0x1p-700) & (a <= 0x1p700);
}

// The real cube root, within 1e-15 relative of std::cbrt and about twice as
// fast: glibc's splits the exponent off through frexp and scalbn, which
// cost more than the root. fast::cubeRoot is within an ulp of the exact
// root (glibc's is up to 3 ulps off) and branch-free, for the batches; zero,
// infinities, NaN and the magnitudes beyond 2^+-700 go to std::cbrt.
inline double cubeRoot(double x)
{
    return isOwnCubeRoot(x) ? fast::cubeRoot(x) : std::cbrt(x);
}

} // namespace huelark::colorspace
