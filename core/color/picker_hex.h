#pragma once

#include "core/color/argb.h"

#include <optional>
#include <string>
#include <string_view>

namespace huelark {

// The color picker's "Hex" field.

// What the field keeps of typed text: a '#' only as its first character, then
// at most eight hexadecimal digits, upper-cased; every other character is
// dropped. Applying it twice changes nothing.
std::u16string pickerHexFilter(std::u16string_view text);

// The color a field text names: an optional '#' followed by exactly 3, 6 or 8
// hexadecimal digits of either case, nothing else. Three digits are each
// doubled and opaque, six are opaque RRGGBB, eight are RRGGBBAA after '#' and
// AARRGGBB without it. Any other text names no color.
std::optional<Argb> pickerHexArgb(std::u16string_view text);

// "#RRGGBBAA", upper case: how the field shows a color.
std::string pickerHexText(Argb argb);

} // namespace huelark
