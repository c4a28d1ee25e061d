#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

// The sRGB curve's power, the cube root and the arctangent of sRGB to OKLCH,
// written so that a loop over many colors vectorises (convertColors): no
// branches (both sides of a choice are computed, then one is picked), no
// tables, no calls, and on the bits only the shifts, adds and masks that AVX2
// has. Roots by Halley and Newton steps and a polynomial on a small range keep
// them within a few ulps (fast_math_test measures it); the single conversion
// uses the same functions, so both give the same doubles.
namespace huelark::colorspace::fast {

namespace detail {

inline constexpr double infinity = std::numeric_limits<double>::infinity();

template<std::size_t N> double polynomial(const std::array<double, N> &c, double x)
{
    double p = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;)
        p = p * x + c[k];
    return p;
}

// A near-minimax polynomial, lowest power first, from
// tools/reference/fast_math_coefficients.py (error below 1e-17).
// atan(t) / t in t^2 <= tan(pi/8)^2.
inline constexpr std::array<double, 12> atanSeries
    = { 1.0, -0.3333333333333312, 0.19999999999940893, -0.14285714279250245, 0.11111110744919658,
          -0.09090896809064027, 0.07692045330902225, -0.06662951813629191, 0.05846878297330872,
          -0.05035102456601552, 0.03796525745386593, -0.017805397205419446 };

} // namespace detail

// x^2.4, the sRGB curve's power, as x^2 (x^2)^(1/5): for any x >= 0 (or
// NaN), within 3 ulps of the exact power and about twice as fast in the
// batch as a power through logarithms (a 12-term exp2 and an 8-term log2).
// The fifth root: an exponent divided by five (the constant tuned for the
// least starting error, 6 %) starts two Halley steps (4e-4, 2e-10) and a
// Newton step (below an ulp). Squares beyond 2^900, whose power overflows,
// give infinity.
inline double pow12Fifths(double x)
{
    using namespace detail;
    const double a = x * x;
    constexpr double magicTop = double(0x33266494BD1C4600ULL >> 12);
    const std::uint64_t top = std::bit_cast<std::uint64_t>(a) >> 12;
    const double fifth = (std::bit_cast<double>(top | 0x4330000000000000ULL) - 0x1p52) * (1.0 / 5);
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magicTop + fifth + 0x1p52) << 12);
    for (int step = 0; step < 2; ++step) {
        const double square = y * y;
        const double power = square * square * y;
        y = y * ((2 * power + 3 * a) / (3 * power + 2 * a));
    }
    const double square = y * y;
    y = y + (a - square * square * y) / (5 * (square * square));
    // 0 gives a tiny root and 0; NaN stays NaN.
    return a > 0x1p900 ? infinity : a * y;
}

// The real cube root of x for 2^-700 <= |x| <= 2^700 (where a step's
// products neither overflow nor underflow), within an ulp: an exponent
// divided by three starts two Halley steps (3 %, 3e-5, 3e-14) and a Newton
// step (below an ulp).
inline double cubeRoot(double x)
{
    const double a = std::fabs(x);
    // A third of the bits plus a constant, computed on their top 52 as a double.
    constexpr double magicTop = double(0x2A9F7893782DA1CEULL >> 12);
    const std::uint64_t top = std::bit_cast<std::uint64_t>(a) >> 12;
    const double third = (std::bit_cast<double>(top | 0x4330000000000000ULL) - 0x1p52) * (1.0 / 3);
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magicTop + third + 0x1p52) << 12);
    for (int step = 0; step < 2; ++step) {
        const double cube = y * y * y;
        y = y * (cube + 2 * a) / (2 * cube + a);
    }
    const double square = y * y;
    return std::copysign(y + (a - square * y) / (3 * square), x);
}

// atan2 as std::atan2 has it (signs of zeros and infinities included),
// within a few ulps: the smaller magnitude over the larger is an angle of
// 0..pi/4, and above pi/8 the point is turned back by pi/4 (in the same
// division), which leaves a tangent below tan(pi/8) for the series.
inline double atan2(double y, double x)
{
    using namespace detail;
    double a = std::fabs(x);
    double b = std::fabs(y);
    const bool anyInfinite = (a == infinity) | (b == infinity);
    a = anyInfinite ? double(a == infinity) : a;
    b = anyInfinite ? double(b == infinity) : b;
    const bool steep = b > a;
    // The sum below must not overflow; the angle depends on the ratio only.
    const double scale = (a > b ? a : b) > 0x1p1020 ? 0.25 : 1.0;
    const double larger = (a > b ? a : b) * scale;
    const double smaller = (a > b ? b : a) * scale;
    constexpr double tanEighth = 0.41421356237309504880; // tan(pi/8)
    const bool turned = smaller > larger * tanEighth;
    const double numerator = turned ? smaller - larger : smaller;
    const double denominator = turned ? smaller + larger : larger;
    // Only the origin has no denominator, and its numerator is 0.
    const double t = numerator / (denominator != 0 ? denominator : 1);
    const double octant = (turned ? std::numbers::pi / 4 : 0) + t * polynomial(atanSeries, t * t);
    const double angle = steep ? std::numbers::pi / 2 - octant : octant;
    // The sign bit read as an integer's (std::signbit would not vectorise).
    const double half = std::bit_cast<std::int64_t>(x) < 0 ? std::numbers::pi - angle : angle;
    return std::copysign(half, y);
}

} // namespace huelark::colorspace::fast
