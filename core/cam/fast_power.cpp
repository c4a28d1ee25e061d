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
    // Interpolation bound max|f^(6)| h^6 / (6! 2^5) with h = 1 / (2 kPieces),
    // where |f^(6)(m)| = |c (c-1) ... (c-5)| m^(c-6) is largest at m = 1 for
    // c < 6; divided by the smallest mantissa power, min(1, 2^c), it bounds
    // the relative error. Doubled, with room for the roundings of the
    // coefficients, the evaluation and the exponent's factor (measured up
    // to about 6e-15).
    const double c = exponent;
    double sixthDerivative = 1.0;
    for (int k = 0; k < 6; ++k)
        sixthDerivative *= std::abs(c - k);
    const double smallestValue = std::min(1.0, std::pow(2.0, c));
    m_relativeError
        = 2.0 * sixthDerivative * std::pow(0.5 / kPieces, 6) / (720.0 * 32.0) / smallestValue + 2e-14;
}

} // namespace huelark
