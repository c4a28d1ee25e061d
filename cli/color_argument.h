#pragma once

#include "core/color/argb.h"

#include <string_view>

namespace huelark::cli {

// What colorFromArgument accepts, for help texts and error lines.
inline constexpr std::string_view colorForms
    = "RRGGBB (opaque) or AARRGGBB hex digits, optional leading '#', any case, "
      "or a CSS color such as rgb(30 136 229), oklch(0.62 0.17 251) or teal";

// A color as typed on the command line: 6 hex digits (opaque) or 8 read as
// AARRGGBB, after an optional '#', in any case; else any CSS color text
// (#rgb, rgb(), oklch(), a name…), mapped into sRGB as convert maps it.
// Eight digits stay AARRGGBB, as they always were here, not CSS's
// #rrggbbaa. Throws BadInput naming argument otherwise.
Argb colorFromArgument(std::string_view argument, std::string_view text);

// A finite decimal number, the whole text. Throws BadInput naming argument otherwise.
double numberFromArgument(std::string_view argument, std::string_view text);

} // namespace huelark::cli
