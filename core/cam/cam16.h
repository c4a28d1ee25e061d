#pragma once

#include "cam/viewing_conditions.h"
#include "color/xyz.h"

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

// The post-adaptation compression of one cone response, sign kept:
// 400 * |x|^0.42 / (|x|^0.42 + 27.13). x is the response already scaled by
// the adaptation gains and fl / 100.
double chromaticAdaptation(double component);

// Inverse of chromaticAdaptation for |adapted| < 400; 0 where it has no
// inverse (|adapted| >= 400).
double inverseChromaticAdaptation(double adapted);

} // namespace huelark
