#pragma once

#include "core/color/argb.h"

namespace huelark {

// A color as hue (CAM16 hue angle, degrees in [0, 360)), chroma (CAM16
// chroma, >= 0) and tone (CIE L*, 0..100).
struct Hct {
    double hue;
    double chroma;
    double tone;
};

// HCT of the opaque color with argb's red, green and blue; alpha is ignored.
// Every grey but black has a small chroma (0.25 to 2.9) at hue ~209.5: the
// default viewing conditions do not map sRGB white to neutral.
Hct hctFromArgb(Argb argb);

// hctFromArgb(argb).hue, computed without chroma and tone.
double hueFromArgb(Argb argb);

} // namespace huelark
