#pragma once

#include "core/cam/viewing_conditions.h"
#include "core/color/matrix3.h"
#include "core/color/xyz.h"

namespace huelark {

// The CAM16 correlates the HCT model needs.
struct Cam16 {
    double hue; // degrees in [0, 360)
    double chroma; // >= 0
    double j; // lightness, 0..100 for colors inside sRGB
};

// CAM16 of an XYZ color seen in the given conditions.
Cam16 cam16FromXyz(const Xyz &xyz, const ViewingConditions &conditions);

// cam16FromXyz's hue alone, the same double, without the work the other
// correlates need.
double cam16HueFromXyz(const Xyz &xyz, const ViewingConditions &conditions);

// CAT16: XYZ to the cone responses that adaptation acts on.
inline constexpr Matrix3 kCat16FromXyz = { {
    { 0.401288, 0.650173, -0.051461 },
    { -0.250268, 1.204414, 0.045854 },
    { -0.002079, 0.048952, 0.953127 },
} };

// The post-adaptation compression of one cone response, sign kept:
// 400 * |x|^0.42 / (|x|^0.42 + 27.13). x is the response already scaled by
// the adaptation gains and fl / 100.
double chromaticAdaptation(double component);

// Inverse of chromaticAdaptation for |adapted| < 400; 0 where it has no
// inverse (|adapted| >= 400).
double inverseChromaticAdaptation(double adapted);

// The constants of that compression, for the estimates that take it apart.
inline constexpr double kCompressionExponent = 0.42;
inline constexpr double kCompressionKnee = 27.13;

// The opponent dimensions of the adapted responses: a (red-green) and
// b (yellow-blue); atan2(b, a) is the hue angle.
struct Opponent {
    double a;
    double b;
};

inline Opponent opponentFromResponses(double rA, double gA, double bA)
{
    return { (11.0 * rA + -12.0 * gA + bA) / 11.0, (rA + gA - 2.0 * bA) / 9.0 };
}

// The eccentricity factor e_t = (cos(h + 2) + 3.8) / 4 of a hue h in
// radians, from cos(h + 2), which callers get by the means their speed
// allows.
inline double eccentricityFromCosine(double cosineOfHuePlusTwo)
{
    return 0.25 * (cosineOfHuePlusTwo + 3.8);
}

// What the hue adds to the chroma correlate's t: e_t * 50000 / 13 * nc * ncb.
inline double hueFactorFromEccentricity(double eccentricity, double nc, double ncb)
{
    return eccentricity * (50000.0 / 13.0) * nc * ncb;
}

} // namespace huelark
