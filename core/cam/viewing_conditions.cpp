/*
 * Turns a white point and its surroundings into one ViewingConditions. The white's cone responses
 * set the per-channel gains, which must exist before the white's own achromatic response can be
 * computed from them. The default set is built on first use and shared by every later caller.
 */
#include "core/cam/viewing_conditions.h"

#include "core/cam/cam16.h"
#include "core/color/lstar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huelark {
namespace {

double lerp(double from, double to, double amount)
{
    return (1.0 - amount) * from + amount * to;
}

} // namespace

ViewingConditions makeViewingConditions(const Xyz &whitePoint, double adaptingLuminance,
    double backgroundLstar, double surround, bool discountingIlluminant)
{
    // Keeps n above 0; nbb divides by a power of n.
    backgroundLstar = std::max(0.1, backgroundLstar);
    const auto [rW, gW, bW] = multiply({ whitePoint.x, whitePoint.y, whitePoint.z }, kCat16FromXyz);

    const double f = 0.8 + surround / 10.0;
    // The two segments meet at 0.59: surround 0, 1 and 2 give f 0.8, 0.9 and 1.0, hence c 0.525,
    // 0.59 and 0.69.
    const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    double d = discountingIlluminant ? 1.0
                                     : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);
    // With d = 1 a gain scales the white's response to exactly 100; with d = 0 it is 1 and changes
    // nothing.
    const std::array<double, 3> rgbD
        = { d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d, d * (100.0 / bW) + 1.0 - d };

    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    const double n = yFromLstar(backgroundLstar) / whitePoint.y;
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);

    const double rA = chromaticAdaptation(fl * rgbD[0] * rW / 100.0);
    const double gA = chromaticAdaptation(fl * rgbD[1] * gW / 100.0);
    const double bA = chromaticAdaptation(fl * rgbD[2] * bW / 100.0);
    const double aw = (2.0 * rA + gA + 0.05 * bA) * nbb;

    return { n, aw, nbb, nbb, c, f, rgbD, fl, std::pow(fl, 0.25), z,
        std::pow(1.64 - std::pow(0.29, n), 0.73) };
}

const ViewingConditions &defaultViewingConditions()
{
    static const ViewingConditions conditions = makeViewingConditions(
        { 95.047, 100.0, 108.883 }, 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return conditions;
}

} // namespace huelark
