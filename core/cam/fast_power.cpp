#include "core/cam/fast_power.h"

#include <algorithm>
#include <cmath>

namespace huelark {

template<int Degree>
FastPower<Degree>::FastPower(double exponent)
    : m_exponent(exponent)
    , m_mantissaPower(1.0, 1.0 / kPieces, [exponent](double m) { return std::pow(m, exponent); })
{
    for (int e = kMinExponent; e <= kMaxExponent; ++e)
        m_exponentPower[e - kMinExponent] = std::pow(2.0, exponent * e);
    // Interpolation bound max|f^(n+1)| h^(n+1) / ((n+1)! 2^n) with
    // h = 1 / (2 kPieces), where |f^(n+1)(m)| = |c (c-1) ... (c-n)| m^(c-n-1)
    // is largest at m = 1 for c < n + 1; divided by the smallest mantissa
    // power, min(1, 2^c), it bounds the relative error. Doubled, with room
    // for the roundings of the coefficients, the evaluation and the
    // exponent's factor (measured up to about 6e-15).
    const double c = exponent;
    double derivative = 1.0;
    double factorial = 1.0;
    for (int k = 0; k <= Degree; ++k) {
        derivative *= std::abs(c - k);
        factorial *= k + 1;
    }
    const double smallestValue = std::min(1.0, std::pow(2.0, c));
    m_relativeError = 2.0 * derivative * std::pow(0.5 / kPieces, Degree + 1) / (factorial * std::exp2(Degree))
            / smallestValue
        + 2e-14;
}

template class FastPower<2>;
template class FastPower<3>;
template class FastPower<5>;

} // namespace huelark
