#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace huelark::colorspace {

// The real cube root, within 1e-15 relative of std::cbrt and about twice as
// fast: glibc's splits the exponent off through frexp and scalbn, which cost
// more than the root. An exponent divided by three starts three
// Halley steps (each triples the correct digits: 3 %, 3e-5, 3e-14, below an
// ulp). Zero, infinities, NaN and magnitudes beyond 2^±700 (where
// a Halley step's product would overflow or underflow) go to std::cbrt.
inline double cubeRoot(double x)
{
    const double a = std::fabs(x);
    if (!(a >= 0x1p-700 && a <= 0x1p700))
        return std::cbrt(x);
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) / 3 + 0x2A9F7893782DA1CEULL);
    for (int step = 0; step < 3; ++step) {
        const double cube = y * y * y;
        y = y * (cube + 2 * a) / (2 * cube + a);
    }
    return std::copysign(y, x);
}

} // namespace huelark::colorspace
