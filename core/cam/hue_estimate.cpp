#include "cam/hue_estimate.h"

#include "cam/fast_power.h"
#include "cam/piecewise_cubic.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace huelark {
namespace {

// atan on [0, 1] in 32 parts: |atan''''| < 5 and h = 1/64 bound the
// interpolation error by 1.6e-9; the margin covers rounding.
constexpr double kAtanError = 4e-9;

struct Tables {
    FastPower power { 0.42 };
    PiecewiseCubic<32> atan { 0.0, 1.0 / 32.0, [](double z) { return std::atan(z); } };
};

const Tables &tables()
{
    static const Tables instance;
    return instance;
}

double approximateAtan2(const Tables &t, double b, double a)
{
    const double absA = std::abs(a);
    const double absB = std::abs(b);
    const bool steep = absB > absA;
    double angle = t.atan(steep ? absA / absB : absB / absA);
    if (steep)
        angle = std::numbers::pi / 2.0 - angle;
    if (a < 0.0)
        angle = std::numbers::pi - angle;
    return b < 0.0 ? -angle : angle;
}

} // namespace

HueEstimate estimateHue(double scaledR, double scaledG, double scaledB)
{
    const Tables &t = tables();
    const double pR = t.power(std::abs(scaledR));
    const double pG = t.power(std::abs(scaledG));
    const double pB = t.power(std::abs(scaledB));
    // 400 p / (p + 27.13) for the three channels with a single division.
    const double dR = pR + 27.13;
    const double dG = pG + 27.13;
    const double dB = pB + 27.13;
    const double inverse = 400.0 / (dR * dG * dB);
    const double rA = std::copysign(pR * dG * dB * inverse, scaledR);
    const double gA = std::copysign(pG * dR * dB * inverse, scaledG);
    const double bA = std::copysign(pB * dR * dG * inverse, scaledB);
    const double a = (11.0 * rA + -12.0 * gA + bA) * (1.0 / 11.0);
    const double b = (rA + gA - 2.0 * bA) * (1.0 / 9.0);
    // The compression only shrinks the relative error of p, so each response
    // is within the power's relative error of its exact value (the margin
    // also covers rounding); a and b inherit that through their coefficients.
    const double relative = 2.0 * t.power.relativeError() + 1e-13;
    const double deviation = relative
        * ((11.0 * std::abs(rA) + 12.0 * std::abs(gA) + std::abs(bA)) * (1.0 / 11.0)
            + (std::abs(rA) + std::abs(gA) + 2.0 * std::abs(bA)) * (1.0 / 9.0));
    const double radius = std::sqrt(a * a + b * b);
    // A point within `deviation` of (a, b) is within asin(deviation / radius)
    // of its direction; asin(x) < 1.1 x for x <= 0.25. NaN (a power out of
    // range) fails the test too.
    if (!(deviation <= 0.25 * radius))
        return { 0.0, std::numeric_limits<double>::infinity() };
    return { approximateAtan2(t, b, a), 1.1 * deviation / radius + kAtanError + 1e-15 };
}

} // namespace huelark
