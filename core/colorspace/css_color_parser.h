#pragma once

#include "core/colorspace/css_color_error.h"
#include "core/colorspace/space_color.h"

#include <string_view>

namespace huelark::colorspace {

// Reads one CSS Color 4 color, case-insensitively, with white space and
// comments around it: #rgb, #rgba, #rrggbb, #rrggbbaa; rgb()/rgba() and
// hsl()/hsla() in the legacy comma form and the modern space form; hwb(),
// lab(), lch(), oklab(), oklch(); color() with srgb, srgb-linear, display-p3,
// a98-rgb, prophoto-rgb, rec2020, xyz (= xyz-d65), xyz-d50, xyz-d65; the 148
// named colors and transparent. The color keeps the space it was written in
// (hex, names and rgb() are srgb), `none` stays a missing coordinate. Values
// are clamped where CSS clamps them when it parses: rgb() channels to
// 0..255, hsl() saturation to >= 0, lab/lch lightness to 0..100, oklab/oklch
// lightness to 0..1, chroma to >= 0, alpha to 0..1 (alpha none: 0).
// calc(), var() and relative colors are not read.
// Throws CssColorError naming the character where the text stops being one.
SpaceColor parseCssColor(std::string_view text);

} // namespace huelark::colorspace
