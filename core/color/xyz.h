#pragma once

#include "color/argb.h"

namespace huelark {

// CIE XYZ under D65 with Y of white = 100.
struct Xyz {
    double x;
    double y;
    double z;
};

// XYZ of an sRGB color; alpha is ignored.
Xyz xyzFromArgb(Argb argb);

// XYZ of linear sRGB values on the 0..100 scale.
Xyz xyzFromLinrgb(double red, double green, double blue);

} // namespace huelark
