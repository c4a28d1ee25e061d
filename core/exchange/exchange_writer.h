#pragma once

#include "core/exchange/exchange_format.h"
#include "core/exchange/exchange_palette.h"

#include <string>

namespace huelark {

// The whole file of a palette in the format: UTF-8 text ending in a newline,
// or the bytes of an .ase file. Colors are #rrggbb, with a fourth pair of
// digits (#rrggbbaa) only when not opaque.
std::string writeExchangeFile(ExchangeFormat format, const ExchangePalette &palette);

} // namespace huelark
