#pragma once

#include "cam/piecewise_cubic.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace huelark {

// x^exponent for x >= 0 to a known relative accuracy, several times faster
// than pow: an exact table for the binary exponent of x and a piecewise
// cubic for its mantissa. For estimates that are checked against their
// error bound, never for results.
class FastPower {
public:
    // exponent: 0 < exponent < 4.
    explicit FastPower(double exponent);

    double exponent() const { return m_exponent; }
    // Bound on |result / x^exponent - 1| for results that are not NaN.
    double relativeError() const { return m_relativeError; }

    // 0 for x = 0; NaN for negative x and for x outside 2^-60..2^61.
    double operator()(double x) const
    {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        if ((bits << 1) == 0) // either zero
            return 0.0;
        const int exponent = int(bits >> 52) - 1023; // the sign bit puts negatives out of range
        if (exponent < kMinExponent || exponent > kMaxExponent)
            return std::numeric_limits<double>::quiet_NaN();
        const double mantissa
            = std::bit_cast<double>((bits & 0x000F'FFFF'FFFF'FFFFull) | 0x3FF0'0000'0000'0000ull);
        return m_exponentPower[exponent - kMinExponent] * m_mantissaPower(mantissa);
    }

private:
    static constexpr int kMinExponent = -60;
    static constexpr int kMaxExponent = 60;

    double m_exponent;
    double m_relativeError;
    PiecewiseCubic<32> m_mantissaPower;
    std::array<double, kMaxExponent - kMinExponent + 1> m_exponentPower {};
};

} // namespace huelark
