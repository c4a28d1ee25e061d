#include "core/cam/fast_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace huelark {
namespace {

// The solver trusts relativeError() to settle decisions: it must bound the
// true error, for every exponent and degree the solver uses, over the whole
// range, and be small enough for the use.
template<int Degree> void expectWithinBound(double largestBound)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> logUnit(-40.0, 40.0);
    for (const double exponent : { 0.42, 1.0 / 0.42, 5.0 / 9.0, 0.7519, -1.0 / 0.9 }) {
        const FastPower<Degree> power(exponent);
        EXPECT_LT(power.relativeError(), largestBound) << exponent;
        double worst = 0.0;
        for (int i = 0; i < 200000; ++i) {
            const double x = std::exp2(logUnit(random));
            const double exact = std::pow(x, exponent);
            worst = std::max(worst, std::abs(power(x) / exact - 1.0));
        }
        EXPECT_LE(worst, power.relativeError()) << exponent;
    }
}

TEST(FastPowerTest, StaysWithinItsErrorBound)
{
    expectWithinBound<5>(1e-13);
    expectWithinBound<3>(1e-8);
    expectWithinBound<2>(1e-6);
}

TEST(FastPowerTest, ZeroNegativeAndOutOfRange)
{
    const FastPower<5> power(1.0 / 0.42);
    EXPECT_EQ(power(0.0), 0.0);
    EXPECT_EQ(power(-0.0), 0.0);
    EXPECT_TRUE(std::isnan(power(-1.0)));
    EXPECT_TRUE(std::isnan(power(std::exp2(70.0))));
    EXPECT_TRUE(std::isnan(power(std::exp2(-70.0))));
    EXPECT_TRUE(std::isnan(power(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(power(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
} // namespace huelark
