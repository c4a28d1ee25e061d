#pragma once

#include "core/exchange/exchange_palette.h"

#include <string>

namespace huelark {

// An Adobe Swatch Exchange file: one group named after the palette holding
// one RGB swatch per color. The format has no alpha.
std::string writeAse(const ExchangePalette &palette);

} // namespace huelark
