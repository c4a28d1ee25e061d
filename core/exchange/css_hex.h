#pragma once

#include "core/color/argb.h"

#include <optional>
#include <string>
#include <string_view>

namespace huelark {

// "#rrggbb", or "#rrggbbaa" when the color is not opaque.
std::string cssHexCode(Argb color);

// The color of the hex digits of a CSS code without its "#": 3 (rgb), 4
// (rgba), 6 (rrggbb) or 8 (rrggbbaa) digits of either case; nothing for any
// other text.
std::optional<Argb> argbFromCssHexDigits(std::string_view digits);

} // namespace huelark
