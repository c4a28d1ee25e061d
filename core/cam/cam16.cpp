#include "cam/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huelark {
namespace {

double signum(double value)
{
    return value < 0.0 ? -1.0 : value == 0.0 ? 0.0 : 1.0;
}

} // namespace

double chromaticAdaptation(double component)
{
    const double compressed = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * compressed / (compressed + 27.13);
}

double inverseChromaticAdaptation(double adapted)
{
    const double magnitude = std::abs(adapted);
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

namespace {

// The adapted cone responses of an XYZ color.
struct AdaptedResponses {
    double r;
    double g;
    double b;
};

AdaptedResponses adaptedResponses(const Xyz &xyz, const ViewingConditions &vc)
{
    // CAT16 cone responses, adapted to the white point.
    const double rC = 0.401288 * xyz.x + 0.650173 * xyz.y - 0.051461 * xyz.z;
    const double gC = -0.250268 * xyz.x + 1.204414 * xyz.y + 0.045854 * xyz.z;
    const double bC = -0.002079 * xyz.x + 0.048952 * xyz.y + 0.953127 * xyz.z;
    return { chromaticAdaptation(vc.fl * (vc.rgbD[0] * rC) / 100.0),
        chromaticAdaptation(vc.fl * (vc.rgbD[1] * gC) / 100.0),
        chromaticAdaptation(vc.fl * (vc.rgbD[2] * bC) / 100.0) };
}

// The hue angle in degrees, [0, 360), of the opponent dimensions a and b.
double hueDegrees(double a, double b)
{
    const double degrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees >= 360.0 ? degrees - 360.0 : degrees;
}

} // namespace

double cam16HueFromXyz(const Xyz &xyz, const ViewingConditions &vc)
{
    const auto [rA, gA, bA] = adaptedResponses(xyz, vc);
    return hueDegrees((11.0 * rA + -12.0 * gA + bA) / 11.0, (rA + gA - 2.0 * bA) / 9.0);
}

Cam16 cam16FromXyz(const Xyz &xyz, const ViewingConditions &vc)
{
    const auto [rA, gA, bA] = adaptedResponses(xyz, vc);

    // Opponent dimensions and the achromatic response.
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    const double hue = hueDegrees(a, b);

    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);

    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * vc.chromaFactor;
    return { hue, alpha * std::sqrt(j / 100.0), j };
}

} // namespace huelark
