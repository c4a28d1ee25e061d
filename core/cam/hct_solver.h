#pragma once

#include "color/argb.h"

namespace huelark {

// The opaque sRGB color of the given hue and tone whose chroma comes as close
// to the asked chroma as the sRGB gamut allows at that hue and tone.
// - hue: any finite value, taken modulo 360;
// - chroma: values <= 0 (and below 1e-4) give the grey of that tone;
// - tone: <= 0 gives black, >= 100 white.
// Throws CamError when an argument is not finite.
Argb solveHct(double hue, double chroma, double tone);

} // namespace huelark
