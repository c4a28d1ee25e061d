#pragma once

#include "core/color/argb.h"
#include "core/color/matrix3.h"

namespace huelark {

// OKLab (Björn Ottosson, 2020) of linear-light sRGB red, green and blue
// (0..1): lightness L (0..1) and the opponent axes a and b. Only what the
// palette audit needs to tell colors apart.
Vec3 oklabFromLinear(const Vec3 &linear);

// The Euclidean distance between two OKLab colors (Delta E OK).
double oklabDistance(const Vec3 &a, const Vec3 &b);

} // namespace huelark
