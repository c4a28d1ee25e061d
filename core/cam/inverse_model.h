#pragma once

#include "core/color/matrix3.h"
#include "core/color/xyz.h"

namespace huelark {

// The pieces of the inverse CAM16 model under the default viewing
// conditions that the HCT solver's exact and estimating paths share.

// Linear sRGB (0..100) to cone responses already scaled by the default
// conditions' adaptation gains and fl / 100, and back.
inline constexpr Matrix3 kScaledDiscountFromLinrgb = { {
    { 0.001200833568784504, 0.002389694492170889, 0.0002795742885861124 },
    { 0.0005891086651375999, 0.0029785502573438758, 0.0003270666104008398 },
    { 0.00010146692491640572, 0.0005364214359186694, 0.0032979401770712076 },
} };
inline constexpr Matrix3 kLinrgbFromScaledDiscount = { {
    { 1373.2198709594231, -1100.4251190754821, -7.278681089101213 },
    { -271.815969077903, 559.6580465940733, -32.46047482791194 },
    { 1.9622899599665666, -57.173814538844006, 308.7233197812385 },
} };

// The adapted responses of (p2, a, b), undoing the opponent and achromatic
// formulas: each row over kResponseScale.
inline constexpr Matrix3 kResponseRows = { {
    { 460.0, 451.0, 288.0 },
    { 460.0, -891.0, -261.0 },
    { 460.0, -220.0, -6300.0 },
} };
inline constexpr double kResponseScale = 1403.0;

// The adapted responses (rA, gA, bA) of p2 and the opponent dimensions.
inline Vec3 responsesFromOpponent(double p2, double a, double b)
{
    const Vec3 opponent = { p2, a, b };
    return { dot(kResponseRows[0], opponent) / kResponseScale,
        dot(kResponseRows[1], opponent) / kResponseScale, dot(kResponseRows[2], opponent) / kResponseScale };
}

// The constants of the inverse model that depend only on the viewing
// conditions, each computed as the model's formulas write it.
struct InverseConstants {
    double tInnerCoeff; // 1 / chroma factor
    double jExponent; // 1 / (c z)
    double aw;
    double nbb;
    double nc;
    double ncb;
};

const InverseConstants &inverseConstants();

// A hue angle in radians with its sine and cosine, computed once per solve.
struct HueAngle {
    double radians;
    double sine;
    double cosine;
};

// hueFactorFromEccentricity of a hue in radians under the default conditions.
double hueFactorFromHue(double hueRadians);

} // namespace huelark
