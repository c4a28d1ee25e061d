#pragma once

#include "core/color/argb.h"

#include <string_view>

namespace huelark::cli {

// What colorFromArgument accepts, for help texts and error lines.
inline constexpr std::string_view colorForms
    = "RRGGBB (opaque) or AARRGGBB hex digits, optional leading '#', any case";

// A color as typed on the command line: 6 hex digits (opaque) or 8 read as
// AARRGGBB, after an optional '#', in any case. Throws BadInput naming
// argument otherwise.
Argb colorFromArgument(std::string_view argument, std::string_view text);

// A finite decimal number, the whole text. Throws BadInput naming argument otherwise.
double numberFromArgument(std::string_view argument, std::string_view text);

} // namespace huelark::cli
