#include "cam/fast_power.h"

#include <algorithm>
#include <cmath>

namespace huelark {

FastPower::FastPower(double exponent)
    : m_exponent(exponent)
    , m_mantissaPower(1.0, 1.0 / kPieces, [exponent](double m) { return std::pow(m, exponent); })
{
    for (int e = kMinExponent; e <= kMaxExponent; ++e)
        m_exponentPower[e - kMinExponent] = std::pow(2.0, exponent * e);
    // Interpolation bound max|f''''| h^4 / 192 with h = 1 / (2 kPieces), where
    // |f''''(m)| = |c (c-1) (c-2) (c-3)| m^(c-4) is largest at m = 1 for
    // c < 4; divided by the smallest mantissa power, min(1, 2^c), it bounds
    // the relative error. Doubled, with room for rounding.
    const double c = exponent;
    const double fourthDerivative = std::abs(c * (c - 1.0) * (c - 2.0) * (c - 3.0));
    const double smallestValue = std::min(1.0, std::pow(2.0, c));
    m_relativeError = 2.0 * fourthDerivative * std::pow(0.5 / kPieces, 4) / 192.0 / smallestValue + 1e-14;
}

} // namespace huelark
