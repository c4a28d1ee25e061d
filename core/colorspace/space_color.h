#pragma once

#include "core/colorspace/color_space.h"

#include <array>
#include <cmath>

namespace huelark::colorspace {

// A color as coordinates in one space, in CSS Color 4's reference ranges:
// RGB and XYZ spaces 0..1 (a wide color may lie outside); lab and lch
// lightness 0..100; oklab and oklch lightness 0..1; hsl saturation and
// lightness, hwb whiteness and blackness, hsv saturation and value and all
// four cmyk inks 0..100; hues in degrees. Only the first coordinateCount(space)
// coordinates are used. A NaN coordinate is missing: written `none`, or a hue
// that is powerless because the color is achromatic; conversions read it as 0.
// Alpha is 0..1.
struct SpaceColor {
    Space space = Space::srgb;
    std::array<double, 4> coords {};
    double alpha = 1;
};

inline bool isMissing(double coordinate)
{
    return std::isnan(coordinate);
}

} // namespace huelark::colorspace
