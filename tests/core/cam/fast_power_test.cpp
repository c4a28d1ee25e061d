#include "cam/fast_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace huelark {
namespace {

// The solver trusts relativeError() to settle decisions: it must bound the
// true error, for every exponent the solver uses, over the whole range.
TEST(FastPowerTest, StaysWithinItsErrorBound)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> logUnit(-40.0, 40.0);
    for (const double exponent : { 0.42, 1.0 / 0.42, 5.0 / 9.0, 0.7519, -1.0 / 0.9 }) {
        const FastPower power(exponent);
        EXPECT_LT(power.relativeError(), 1e-13) << exponent;
        double worst = 0.0;
        for (int i = 0; i < 200000; ++i) {
            const double x = std::exp2(logUnit(random));
            const double exact = std::pow(x, exponent);
            worst = std::max(worst, std::abs(power(x) / exact - 1.0));
        }
        EXPECT_LE(worst, power.relativeError()) << exponent;
    }
}

TEST(FastPowerTest, ZeroNegativeAndOutOfRange)
{
    const FastPower power(1.0 / 0.42);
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
