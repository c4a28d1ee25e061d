#pragma once

#include "core/cam/cam16.h"
#include "core/cam/fast_power.h"

#include <cmath>
#include <limits>

namespace huelark {

// The CAM16 opponent dimensions (a, b) of a color, whose direction is its
// hue, computed with cheap approximations and scaled by a positive factor
// that differs from color to color (only the direction counts), and a bound
// on their distance from the exactly computed ones under the same factor:
// |a - factor exact a| + |b - factor exact b| <= deviation.
struct HueVector {
    double a;
    double b;
    double deviation; // infinite when no bound is known
    double size; // |a| + |b|
};

// The power 0.42 of the adaptation. Quadratic pieces (about 1e-8) settle
// nearly every hue decision: the bisection's points lie far further apart.
inline const FastPower<2> &adaptationCompression()
{
    static const FastPower<2> power(kCompressionExponent);
    return power;
}

// Estimates (a, b) from the cone responses already scaled by the adaptation
// gains and fl / 100 (the inputs of chromaticAdaptation). Magnitudes
// outside 2^-60..2^61 get an infinite deviation. Inline: the solver's
// gamut-edge search makes a dozen of these per solve.
inline HueVector estimateHueVector(double scaledR, double scaledG, double scaledB)
{
    const FastPower<2> &power = adaptationCompression();
    const double pR = power(std::abs(scaledR));
    const double pG = power(std::abs(scaledG));
    const double pB = power(std::abs(scaledB));
    // 400 p / (p + 27.13) for the three channels, all multiplied by the
    // positive (pR + 27.13) (pG + 27.13) (pB + 27.13) / 400 so that no
    // division is needed.
    const double dR = pR + kCompressionKnee;
    const double dG = pG + kCompressionKnee;
    const double dB = pB + kCompressionKnee;
    const double rA = std::copysign(pR * (dG * dB), scaledR);
    const double gA = std::copysign(pG * (dR * dB), scaledG);
    const double bA = std::copysign(pB * (dR * dG), scaledB);
    // Each response is a product of one p and two (p + 27.13), whose
    // relative errors are at most the power's, so its own is at most three
    // times that (four, to cover rounding and second order). a and b weigh
    // the responses by at most 1 + 1/9, 12/11 + 1/9 and 1/11 + 2/9.
    const double relative = 4.0 * power.relativeError() + 1e-13;
    const double deviation = relative * 1.21 * (std::abs(rA) + std::abs(gA) + std::abs(bA));
    if (std::isnan(deviation))
        return { 0.0, 0.0, std::numeric_limits<double>::infinity(), 0.0 };
    const auto [a, b] = opponentFromResponses(rA, gA, bA);
    return { a, b, deviation, std::abs(a) + std::abs(b) };
}

} // namespace huelark
