#pragma once

#include "core/exchange/exchange_palette.h"

#include <string>

namespace huelark {

// A GIMP palette: the "GIMP Palette" line, the palette's name, then one
// "red green blue<TAB>name" line per color. The format has no alpha.
std::string writeGpl(const ExchangePalette &palette);

} // namespace huelark
