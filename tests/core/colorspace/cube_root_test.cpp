// The fast cube root against glibc's.
#include "core/colorspace/cube_root.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace huelark::colorspace {
namespace {

TEST(CubeRoot, AgreesWithTheLibraryEverywhere)
{
    std::mt19937_64 draw(25);
    std::uniform_real_distribution<double> exponent(-307, 307);
    for (int i = 0; i < 200000; ++i) {
        // The exponent is drawn evenly, so small and large magnitudes weigh alike, and the sign
        // alternates with i.
        const double x = std::pow(10.0, exponent(draw)) * (i % 2 ? -1 : 1);
        const double expected = std::cbrt(x);
        // The bound scales with the result: for a root of 1e100 it is 1e85, where one fixed bound
        // could not suit both ends.
        ASSERT_NEAR(cubeRoot(x), expected, 1e-15 * std::fabs(expected)) << x;
    }
    for (const double x : { 8.0, -27.0, 1.0, 0x1p-700, -0x1p700 })
        EXPECT_NEAR(cubeRoot(x), std::cbrt(x), 1e-15 * std::fabs(std::cbrt(x))) << x;
    // What the library answers itself.
    for (const double x : { 0.0, -0.0, 5e-324, 1e-310, -3e-305, 1e300,
             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() }) {
        EXPECT_EQ(cubeRoot(x), std::cbrt(x)) << x;
        // 0.0 == -0.0 holds, so the comparison above cannot see a lost sign of zero.
        EXPECT_EQ(std::signbit(cubeRoot(x)), std::signbit(x)) << x;
    }
    EXPECT_TRUE(std::isnan(cubeRoot(std::nan(""))));
}

} // namespace
} // namespace huelark::colorspace
