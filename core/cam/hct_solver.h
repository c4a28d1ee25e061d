#pragma once

#include "core/color/argb.h"

#include <span>

namespace huelark {

// The opaque sRGB color of the given hue and tone whose chroma comes as close
// to the asked chroma as the sRGB gamut allows at that hue and tone.
// - hue: any finite value, taken modulo 360;
// - chroma: values <= 0 (and below 1e-4) give the grey of that tone;
// - tone: <= 0 gives black, >= 100 white.
// Throws CamError when an argument is not finite.
Argb solveHct(double hue, double chroma, double tone);

// The arguments of one solveHct.
struct HctRequest {
    double hue;
    double chroma;
    double tone;
};

// solveHct of every request, into results (as many as requests). The
// solves' searches run side by side, so a palette's solves cost about a
// third less than one by one. Throws CamError, before solving anything,
// when an argument is not finite or the sizes differ.
void solveHctAll(std::span<const HctRequest> requests, std::span<Argb> results);

} // namespace huelark
