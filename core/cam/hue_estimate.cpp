#include "cam/hue_estimate.h"

#include "cam/fast_power.h"

#include <cmath>
#include <limits>

namespace huelark {

HueVector estimateHueVector(double scaledR, double scaledG, double scaledB)
{
    static const FastPower power(0.42);
    const double pR = power(std::abs(scaledR));
    const double pG = power(std::abs(scaledG));
    const double pB = power(std::abs(scaledB));
    // 400 p / (p + 27.13) for the three channels, all multiplied by the
    // positive (pR + 27.13) (pG + 27.13) (pB + 27.13) / 400 so that no
    // division is needed.
    const double dR = pR + 27.13;
    const double dG = pG + 27.13;
    const double dB = pB + 27.13;
    const double rA = std::copysign(pR * (dG * dB), scaledR);
    const double gA = std::copysign(pG * (dR * dB), scaledG);
    const double bA = std::copysign(pB * (dR * dG), scaledB);
    // Each response is a product of one p and two (p + 27.13), whose
    // relative errors are at most the power's, so its own is at most three
    // times that (four, to cover rounding and second order); a and b inherit
    // it through their coefficients.
    const double relative = 4.0 * power.relativeError() + 1e-13;
    const double deviation = relative
        * ((11.0 * std::abs(rA) + 12.0 * std::abs(gA) + std::abs(bA)) * (1.0 / 11.0)
            + (std::abs(rA) + std::abs(gA) + 2.0 * std::abs(bA)) * (1.0 / 9.0));
    if (std::isnan(deviation))
        return { 0.0, 0.0, std::numeric_limits<double>::infinity() };
    return { (11.0 * rA + -12.0 * gA + bA) * (1.0 / 11.0), (rA + gA - 2.0 * bA) * (1.0 / 9.0), deviation };
}

} // namespace huelark
