#pragma once

#include "core/color/matrix3.h"

// The sRGB cylinders: hue in degrees, the rest 0..100. A hue comes out NaN
// where it is powerless (see convertColor); going the other way a hue may be
// any finite angle.
namespace huelark::colorspace {

Vec3 hslFromSrgb(const Vec3 &rgb);
Vec3 srgbFromHsl(const Vec3 &hsl);
Vec3 hwbFromSrgb(const Vec3 &rgb);
Vec3 srgbFromHwb(const Vec3 &hwb);
Vec3 hsvFromSrgb(const Vec3 &rgb);
Vec3 srgbFromHsv(const Vec3 &hsv);

// The angle in [0, 360).
double normalizedHue(double degrees);

} // namespace huelark::colorspace
