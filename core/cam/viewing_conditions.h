#pragma once

#include "core/color/xyz.h"

#include <array>

namespace huelark {

// The CAM16 constants that depend only on the viewing conditions.
struct ViewingConditions {
    double n; // background relative luminance Yb / Yw
    double aw; // achromatic response of white
    double nbb; // background induction factor (= ncb)
    double ncb; // chromatic induction factor
    double c; // surround impact on lightness
    double nc; // chromatic surround factor
    std::array<double, 3> rgbD; // degree-of-adaptation gains per cone channel
    double fl; // luminance-level adaptation factor
    double fLRoot; // fl to the power 0.25
    double z; // base exponent of lightness
    double chromaFactor; // (1.64 - 0.29^n)^0.73, the chroma scale of the background
};

// whitePoint: XYZ of the adopted white; adaptingLuminance: cd/m² (> 0);
// backgroundLstar: L* of the background (raised to 0.1 when lower);
// surround: 0 dark, 1 dim, 2 average (values between are interpolated);
// discountingIlluminant: full adaptation when true.
ViewingConditions makeViewingConditions(const Xyz &whitePoint, double adaptingLuminance,
    double backgroundLstar, double surround, bool discountingIlluminant);

// D65 white, adapting luminance of an L* 50 grey at 200 lux, L* 50 background,
// average surround, no discounting: the conditions HCT is defined in.
const ViewingConditions &defaultViewingConditions();

} // namespace huelark
