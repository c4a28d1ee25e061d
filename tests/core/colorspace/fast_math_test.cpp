// The functions of fast_math.h against long double arithmetic and the
// library, over dense samples of the ranges the conversions use and far
// beyond.
#include "core/colorspace/fast_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace huelark::colorspace {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// |value - exact| in units of the last place of the exact value rounded.
double ulpsFrom(double value, long double exact)
{
    const double rounded = double(exact);
    const double ulp = std::nextafter(std::fabs(rounded), infinity) - std::fabs(rounded);
    return double(std::fabs(value - exact) / ulp);
}

// Every 2^-20 of 0..2 (the sRGB curve's bases), then random magnitudes of
// 1e-120..1e128 (where the power neither underflows nor overflows).
template<typename Check> void overPowerBases(Check check)
{
    for (double x = 0x1p-20; x <= 2; x += 0x1p-20)
        check(x);
    std::mt19937_64 draw(2400);
    std::uniform_real_distribution<double> decade(-120, 128);
    for (int i = 0; i < 200000; ++i)
        check(std::pow(10.0, decade(draw)));
}

TEST(FastMath, PowerOfTwelveFifthsIsWithinThreeUlps)
{
    double worst = 0;
    overPowerBases([&worst](double x) {
        const double ulps = ulpsFrom(fast::pow12Fifths(x), std::pow((long double)x, 2.4L));
        worst = std::max(worst, ulps);
        ASSERT_LE(ulps, 3) << x;
    });
    EXPECT_GT(worst, 0); // the check saw differences at all
    // The ends: 0, overflow and underflow as the power has them.
    for (const double x : { 0.0, 1e-200, 1e-150, 1e140, 1e300, infinity })
        EXPECT_EQ(fast::pow12Fifths(x), std::pow(x, 2.4)) << x;
    EXPECT_TRUE(std::isnan(fast::pow12Fifths(std::nan(""))));
}

TEST(FastMath, CubeRootIsWithinAnUlpOverItsRange)
{
    std::mt19937_64 draw(3);
    std::uniform_real_distribution<double> exponent(-700, 700);
    for (int i = 0; i < 400000; ++i) {
        const double x = std::ldexp(1 + draw() * 0x1p-64, int(exponent(draw))) * (i % 2 ? -1 : 1);
        ASSERT_LE(ulpsFrom(fast::cubeRoot(x), std::cbrt((long double)x)), 1) << x;
    }
    for (double x = 0x1p-20; x <= 2; x += 0x1p-20)
        ASSERT_LE(ulpsFrom(fast::cubeRoot(x), std::cbrt((long double)x)), 1) << x;
    for (const double x : { 1.0, 8.0, -27.0, 0x1p-699, 0x1p699 })
        EXPECT_EQ(fast::cubeRoot(x), double(std::cbrt((long double)x))) << x;
}

TEST(FastMath, ArctangentIsWithinTwoUlpsAndKeepsTheLibrarysSpecialCases)
{
    // Every direction at 2^-18 steps of the tangent, at magnitudes from
    // 1e-300 to 1e300, in all four quadrants.
    for (const double magnitude : { 1e-300, 1e-5, 1.0, 3e4, 1e300 }) {
        for (double t = 0; t <= 1; t += 0x1p-18) {
            for (const auto &[x, y] : { std::pair { 1.0, t }, std::pair { t, 1.0 }, std::pair { -1.0, t },
                     std::pair { -t, -1.0 } }) {
                const double expected = std::atan2(y * magnitude, x * magnitude);
                ASSERT_LE(ulpsFrom(fast::atan2(y * magnitude, x * magnitude), expected), 2) << y << ' ' << x;
            }
        }
    }
    const double values[] = { 0.0, -0.0, 1.0, -1.0, 5e-324, -1.7e308, infinity, -infinity };
    for (const double y : values) {
        for (const double x : values) {
            const double expected = std::atan2(y, x);
            EXPECT_EQ(fast::atan2(y, x), expected) << y << ' ' << x;
            EXPECT_EQ(std::signbit(fast::atan2(y, x)), std::signbit(expected)) << y << ' ' << x;
        }
    }
    EXPECT_TRUE(std::isnan(fast::atan2(std::nan(""), 1)));
    EXPECT_TRUE(std::isnan(fast::atan2(1, std::nan(""))));
}

} // namespace
} // namespace huelark::colorspace
