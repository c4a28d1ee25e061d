/*
 * Computes CAM16 hue, chroma and lightness from an XYZ color. The color is turned into cone
 * responses, scaled by the viewing conditions and compressed; the opponent pair a, b then gives
 * the hue, and together with the achromatic response the other two. Both public entry points share
 * the same helpers, which keeps their hues the same double.
 */
#include "core/cam/cam16.h"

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
    // The power is taken of the magnitude, since pow of a negative number with a fractional
    // exponent is NaN; the sign returns afterwards. A component of 1 gives 400 / 28.13, about
    // 14.22.
    const double compressed = std::pow(std::abs(component), kCompressionExponent);
    return signum(component) * 400.0 * compressed / (compressed + kCompressionKnee);
}

double inverseChromaticAdaptation(double adapted)
{
    const double magnitude = std::abs(adapted);
    // Undoes the compression: 14.22 gives 27.13 * 14.22 / 385.78, about 1. Beyond 400 the quotient
    // turns negative, and max makes it 0.
    const double base = std::max(0.0, kCompressionKnee * magnitude / (400.0 - magnitude));
    return signum(adapted) * std::pow(base, 1.0 / kCompressionExponent);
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
    const auto [rC, gC, bC] = multiply({ xyz.x, xyz.y, xyz.z }, kCat16FromXyz);
    return { chromaticAdaptation(vc.fl * (vc.rgbD[0] * rC) / 100.0),
        chromaticAdaptation(vc.fl * (vc.rgbD[1] * gC) / 100.0),
        chromaticAdaptation(vc.fl * (vc.rgbD[2] * bC) / 100.0) };
}

// The hue angle in degrees, [0, 360), of the opponent dimensions.
double hueDegrees(const Opponent &opponent)
{
    const double degrees = std::atan2(opponent.b, opponent.a) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees, so -90 becomes 270.
    return degrees < 0.0 ? degrees + 360.0 : degrees >= 360.0 ? degrees - 360.0 : degrees;
}

} // namespace

double cam16HueFromXyz(const Xyz &xyz, const ViewingConditions &vc)
{
    const auto [rA, gA, bA] = adaptedResponses(xyz, vc);
    return hueDegrees(opponentFromResponses(rA, gA, bA));
}

Cam16 cam16FromXyz(const Xyz &xyz, const ViewingConditions &vc)
{
    const auto [rA, gA, bA] = adaptedResponses(xyz, vc);

    // Opponent dimensions and the achromatic response.
    const Opponent opponent = opponentFromResponses(rA, gA, bA);
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    const double hue = hueDegrees(opponent);

    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);

    // A whole turn leaves the cosine below unchanged but for rounding, so dropping this step could
    // alter the last bits of chroma.
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = eccentricityFromCosine(std::cos(huePrime * std::numbers::pi / 180.0 + 2.0));
    const double p1 = hueFactorFromEccentricity(eHue, vc.nc, vc.ncb);
    const double t = p1 * std::sqrt(opponent.a * opponent.a + opponent.b * opponent.b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * vc.chromaFactor;
    // Chroma shrinks with lightness: at j = 25 the root is 0.5 and halves alpha.
    return { hue, alpha * std::sqrt(j / 100.0), j };
}

} // namespace huelark
