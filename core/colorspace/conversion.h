#pragma once

#include "core/color/argb.h"
#include "core/colorspace/space_color.h"

namespace huelark::colorspace {

// The color in another space, by CSS Color 4's conversions: through linear
// light and XYZ (D50 spaces by Bradford adaptation), hsl, hwb, hsv and cmyk
// through sRGB. Missing coordinates are read as 0. A hue comes out missing
// (NaN) where it is powerless: lch chroma <= 0.0015, oklch chroma <= 0.000004,
// hsl and hsv when red, green and blue are equal, hwb when whiteness +
// blackness >= 100 - 0.001. Nothing is clipped: a color outside the target's
// gamut gets coordinates outside its ranges. Converting to the color's own
// space returns it unchanged. Alpha is kept.
SpaceColor convertColor(const SpaceColor &color, Space to);

// convertColor as output shows a color: a hue in [0, 360) and missing only
// where powerless, another missing coordinate as the 0 it converts as.
SpaceColor convertForDisplay(const SpaceColor &color, Space to);

// An 8-bit sRGB color as an srgb color, alpha as alpha/255.
SpaceColor colorFromArgb(Argb argb);

} // namespace huelark::colorspace
