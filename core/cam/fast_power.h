#pragma once

#include "cam/piecewise_cubic.h"

#include <array>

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
    double operator()(double x) const;

private:
    static constexpr int kMinExponent = -60;
    static constexpr int kMaxExponent = 60;

    double m_exponent;
    double m_relativeError;
    PiecewiseCubic<32> m_mantissaPower;
    std::array<double, kMaxExponent - kMinExponent + 1> m_exponentPower {};
};

} // namespace huelark
