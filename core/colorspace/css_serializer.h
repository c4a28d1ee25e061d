#pragma once

#include "core/colorspace/space_color.h"

#include <string>

namespace huelark::colorspace {

// The color as CSS text in its own space, unmapped, " / alpha" only when
// alpha < 1, `none` for a missing coordinate:
//   srgb           rgb(R G B) with 0..255 channels, or color(srgb r g b) when
//                  a channel lies outside 0..255 (rgb() would clip it)
//   other RGB, XYZ color(display-p3 r g b), color(xyz-d65 x y z), …
//   lab, lch       lab(L a b), lch(L C H)
//   oklab, oklch   oklab(L a b), oklch(L C H), lightness as a number 0..1
//   hsl, hwb       hsl(H S% L%), hwb(H W% B%)
//   hsv            hsv(H S% V%): not CSS, no CSS function has it
//   cmyk           device-cmyk(C% M% Y% K%), CSS Color 5's naive form
// Precision is fixed by range: values whose range is 0..1 (RGB, XYZ, oklab,
// oklch L and C, alpha) get 6 decimals; rgb() channels 2; values of range
// 0..100 or more and hues 3. Trailing zeros are dropped ("0.5", "30").
std::string cssText(const SpaceColor &color);

} // namespace huelark::colorspace
