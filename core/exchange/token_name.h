#pragma once

#include "core/exchange/exchange_palette.h"

#include <string>
#include <string_view>
#include <vector>

namespace huelark {

// The identifier form of a palette or color name, one rule for every format
// (doc/exchange_formats.md): ASCII letters lower-cased, ASCII digits kept,
// every run of other characters (accented letters included) one "-", none at
// either end. A name left empty becomes fallback; one that would start with
// a digit is prefixed so that every format accepts it.
std::string tokenName(std::string_view name, std::string_view fallback = "color");

// tokenName of each color, in order; a name already given gets "-2", "-3", ...
std::vector<std::string> uniqueTokenNames(const std::vector<ExchangeColor> &colors);

} // namespace huelark
