#include "cam/fast_power.h"

#include <cmath>

namespace huelark {

FastPower::FastPower(double exponent)
    : m_exponent(exponent)
    , m_mantissaPower(1.0, 1.0 / 32.0, [exponent](double m) { return std::pow(m, exponent); })
{
    for (int e = kMinExponent; e <= kMaxExponent; ++e)
        m_exponentPower[e - kMinExponent] = std::pow(2.0, exponent * e);
    // Interpolation bound max|f''''| h^4 / 192 with h = 1/64, where
    // |f''''(m)| = |c (c-1) (c-2) (c-3)| m^(c-4) is largest at m = 1 for
    // c < 4; the mantissa power is >= 1, so this bounds the relative error.
    // Doubled, with room for rounding.
    const double c = exponent;
    const double fourthDerivative = std::abs(c * (c - 1.0) * (c - 2.0) * (c - 3.0));
    m_relativeError = 2.0 * fourthDerivative * std::pow(1.0 / 64.0, 4) / 192.0 + 1e-14;
}

} // namespace huelark
