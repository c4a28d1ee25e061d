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
    // 400 p / (p + 27.13) for the three channels with a single division.
    const double dR = pR + 27.13;
    const double dG = pG + 27.13;
    const double dB = pB + 27.13;
    const double inverse = 400.0 / (dR * dG * dB);
    const double rA = std::copysign(pR * dG * dB * inverse, scaledR);
    const double gA = std::copysign(pG * dR * dB * inverse, scaledG);
    const double bA = std::copysign(pB * dR * dG * inverse, scaledB);
    // The compression only shrinks the relative error of p, so each response
    // is within the power's relative error of its exact value (doubled to
    // cover rounding); a and b inherit that through their coefficients.
    const double relative = 2.0 * power.relativeError() + 1e-13;
    const double deviation = relative
        * ((11.0 * std::abs(rA) + 12.0 * std::abs(gA) + std::abs(bA)) * (1.0 / 11.0)
            + (std::abs(rA) + std::abs(gA) + 2.0 * std::abs(bA)) * (1.0 / 9.0));
    if (std::isnan(deviation))
        return { 0.0, 0.0, std::numeric_limits<double>::infinity() };
    return { (11.0 * rA + -12.0 * gA + bA) * (1.0 / 11.0), (rA + gA - 2.0 * bA) * (1.0 / 9.0), deviation };
}

} // namespace huelark
