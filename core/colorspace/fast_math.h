#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

// Powers and arctangents written so that a loop over many values vectorises:
// no branches (both sides of a choice are computed, then one is picked), no
// tables, no calls, and on the bits only the shifts, adds and masks that AVX2
// has. Polynomials on small ranges keep them within a few ulps of the
// library's (fast_math_test measures it); the color conversions use them in
// the single and the batch paths alike.
namespace huelark::colorspace::fast {

namespace detail {

// Adding it rounds a double below 2^51 in magnitude to an integer, which
// then stands in its low mantissa bits.
inline constexpr double roundingMagic = 0x1.8p52;
inline constexpr double infinity = std::numeric_limits<double>::infinity();

inline double roundedToInteger(double x)
{
    return (x + roundingMagic) - roundingMagic;
}

// 2^k for an integer-valued k in -1022..1023.
inline double powerOfTwo(double k)
{
    // The low 12 bits of the rounded sum are k's; the shift drops the rest.
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(k + roundingMagic) + 1023) << 52);
}

template<std::size_t N> double polynomial(const std::array<double, N> &c, double x)
{
    double p = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;)
        p = p * x + c[k];
    return p;
}

// Near-minimax polynomials, lowest power first, from
// tools/reference/fast_math_coefficients.py (errors below 1e-17).
// log2((1 + s) / (1 - s)) / s in s^2 <= 0.0295 (a mantissa within sqrt(1/2)..sqrt(2)).
inline constexpr std::array<double, 8> log2Series
    = { 2.8853900817779268, 0.9617966939259898, 0.5770780163455203, 0.4121985858409005, 0.32059853491395984,
          0.262334352504183, 0.2209130842311768, 0.2136589569431927 };
// 2^f on |f| <= 1/2.
inline constexpr std::array<double, 12> exp2Series
    = { 1.0, 0.6931471805599453, 0.24022650695910158, 0.055504108664821625, 0.009618129107587256,
          0.001333355814640647, 0.00015403530463724353, 1.5252733841556773e-05, 1.3215432535912375e-06,
          1.0178057087733941e-07, 7.074194297288521e-09, 4.4558179083360645e-10 };
// atan(t) / t in t^2 <= tan(pi/16)^2.
inline constexpr std::array<double, 8> atanSeries
    = { 1.0, -0.333333333333303, 0.19999999998387274, -0.14285713958739707, 0.11111078496327897,
          -0.09089137172696543, 0.07638668630871698, -0.0580909140881854 };

// x (positive, finite) as 2^exponent * 2^fraction, |fraction| <= 1/2.
struct Log2Parts {
    double exponent;
    double fraction;
};

inline Log2Parts log2Parts(double x)
{
    // Subnormals first become normal.
    const bool subnormal = x < 0x1p-1022;
    const double normal = subnormal ? x * 0x1p64 : x;
    // The mantissa is taken in sqrt(1/2)..sqrt(2), whose logarithm is small.
    constexpr std::uint64_t lowest = 0x3FE6A09E667F3BCDULL; // sqrt(1/2)
    constexpr std::uint64_t one = 0x3FF0000000000000ULL;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(normal);
    const std::uint64_t shifted = bits + (one - lowest);
    const std::uint64_t biasedExponent = shifted >> 52;
    const double mantissa = std::bit_cast<double>(bits - (biasedExponent << 52) + one);
    const double exponent = std::bit_cast<double>(biasedExponent | 0x4330000000000000ULL) - 0x1p52
        - (subnormal ? 1023.0 + 64 : 1023.0);
    const double s = (mantissa - 1) / (mantissa + 1);
    return { exponent, s * polynomial(log2Series, s * s) };
}

// 2^(n + f) for an integer-valued n in -1100..1100 and |f| <= 1: the power
// of two in two halves, so that the ends of the range overflow to infinity
// and underflow through the subnormals to 0 as a single rounding would.
inline double scaledExp2(double n, double f)
{
    const double half = roundedToInteger(n * 0.5);
    return polynomial(exp2Series, f) * powerOfTwo(half) * powerOfTwo(n - half);
}

} // namespace detail

// x^y for x >= 0 (or NaN) and a finite y > 0, within a few ulps of std::pow.
inline double pow(double x, double y)
{
    using namespace detail;
    const auto [exponent, fraction] = log2Parts(x);
    // y * log2(x) with y split so that y * exponent is exact (26 + 27 bits
    // times an 11-bit integer): the integer part of the power goes to the
    // exponent, and f keeps its last bits.
    const double ySplit = y * 0x1p27 + y;
    const double yHigh = ySplit - (ySplit - y);
    const double yLow = y - yHigh;
    const double high = yHigh * exponent;
    const double low = yLow * exponent;
    const double product = y * fraction;
    const double total = high + low + product;
    const double clamped = total > 1100 ? 1100 : (total < -1100 ? -1100 : total);
    const double n = roundedToInteger(clamped);
    const double f = ((high - n) + low) + product;
    const double power = total > 1100 ? infinity : (total < -1100 ? 0 : scaledExp2(n, f));
    // 0, infinity and NaN are their own powers.
    return (x > 0) & (x < infinity) ? power : x;
}

// x^(1/5) for x = 0 or x >= 2^-1000 (or infinite, or NaN), within an ulp:
// an exponent divided by five starts two Halley steps (6 %, 4e-4, 2e-10)
// and a Newton step (below an ulp); magnitudes beyond 2^900 are scaled by
// 2^-1000 first.
inline double fifthRoot(double x)
{
    using namespace detail;
    const bool huge = x > 0x1p900;
    const double a = huge ? x * 0x1p-1000 : x;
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
    const double root = huge ? y * 0x1p200 : y;
    return (x > 0) & (x < infinity) ? root : x;
}

// x^2.4, the sRGB curve's power, as x^2 (x^2)^(1/5): for any x >= 0 (or
// NaN), within 2 ulps of the exact power and several times as fast as a
// power through logarithms.
inline double pow12Fifths(double x)
{
    const double square = x * x;
    return square * fifthRoot(square);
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
// within a few ulps: the point is turned back by the nearest multiple of
// pi/8, which leaves an angle below pi/16 for the series.
inline double atan2(double y, double x)
{
    using namespace detail;
    double a = std::fabs(x);
    double b = std::fabs(y);
    const bool anyInfinite = (a == infinity) | (b == infinity);
    a = anyInfinite ? double(a == infinity) : a;
    b = anyInfinite ? double(b == infinity) : b;
    // The angle depends on the ratio only; keep both far from overflow.
    const double larger = a > b ? a : b;
    const double scale = larger > 0x1p900 ? 0x1p-200 : (larger < 0x1p-900 ? 0x1p200 : 1.0);
    a *= scale;
    b *= scale;
    // tan(k pi/16) for odd k: the sector boundaries.
    constexpr double tan1 = 0.19891236737965800691;
    constexpr double tan3 = 0.66817863791929891999;
    constexpr double tan5 = 1.4966057626654890176;
    constexpr double tan7 = 5.0273394921258481045;
    const double sector
        = double(b > a * tan1) + double(b > a * tan3) + double(b > a * tan5) + double(b > a * tan7);
    // cos and sin of sector * pi/8, one step at a time (a choice among five
    // at once would not vectorise).
    constexpr double cos1 = 0.92387953251128675613; // cos(pi/8)
    constexpr double sin1 = 0.38268343236508977173;
    constexpr double half = 0.70710678118654752440;
    double c = sector > 0.5 ? cos1 : 1;
    double s = sector > 0.5 ? sin1 : 0;
    c = sector > 1.5 ? half : c;
    s = sector > 1.5 ? half : s;
    c = sector > 2.5 ? sin1 : c;
    s = sector > 2.5 ? cos1 : s;
    c = sector > 3.5 ? 0 : c;
    s = sector > 3.5 ? 1 : s;
    const double numerator = b * c - a * s;
    const double denominator = a * c + b * s;
    // Only the origin has no denominator, and its numerator is 0.
    const double t = numerator / (denominator != 0 ? denominator : 1);
    const double angle = sector * (std::numbers::pi / 8) + t * polynomial(atanSeries, t * t);
    // The sign bit read as an integer's (std::signbit would not vectorise).
    const double turned = std::bit_cast<std::int64_t>(x) < 0 ? std::numbers::pi - angle : angle;
    return std::copysign(turned, y);
}

} // namespace huelark::colorspace::fast
