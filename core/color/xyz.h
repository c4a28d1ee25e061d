#pragma once

#include "core/color/argb.h"
#include "core/color/matrix3.h"

namespace huelark {

// CIE XYZ under D65 with Y of white = 100.
struct Xyz {
    double x;
    double y;
    double z;
};

// Luminance Y of linear sRGB: the sRGB primaries' Y, which WCAG's relative
// luminance uses too.
inline constexpr Vec3 kYFromLinrgb = { 0.2126, 0.7152, 0.0722 };

// Linear sRGB to XYZ, the rows as Material uses them.
inline constexpr Matrix3 kXyzFromLinrgb = { {
    { 0.41233895, 0.35762064, 0.18051042 },
    kYFromLinrgb,
    { 0.01932141, 0.11916382, 0.95034478 },
} };

// XYZ of an sRGB color; alpha is ignored.
Xyz xyzFromArgb(Argb argb);

// XYZ of linear sRGB values on the 0..100 scale.
Xyz xyzFromLinrgb(double red, double green, double blue);

} // namespace huelark
