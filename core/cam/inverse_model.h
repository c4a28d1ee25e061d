#pragma once

#include <array>

namespace huelark {

// The pieces of the inverse CAM16 model under the default viewing
// conditions that the HCT solver's exact and estimating paths share.

using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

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
inline constexpr Vec3 kYFromLinrgb = { 0.2126, 0.7152, 0.0722 };

// The adapted responses of (p2, a, b): each row over 1403.
inline constexpr Matrix3 kResponseRows = { {
    { 460.0, 451.0, 288.0 },
    { 460.0, -891.0, -261.0 },
    { 460.0, -220.0, -6300.0 },
} };

inline Vec3 multiply(const Vec3 &v, const Matrix3 &m)
{
    return { v[0] * m[0][0] + v[1] * m[0][1] + v[2] * m[0][2],
        v[0] * m[1][0] + v[1] * m[1][1] + v[2] * m[1][2], v[0] * m[2][0] + v[1] * m[2][1] + v[2] * m[2][2] };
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

// eHue * 50000 / 13 * nc * ncb of the hue, with eHue = (cos(h + 2) + 3.8) / 4.
double hueFactorP1(double hueRadians);

} // namespace huelark
