#pragma once

#include "core/exchange/exchange_palette.h"

#include <string>

namespace huelark {

// The vendor key under "$extensions" where a token keeps its color's own
// name, which token names cannot hold ("Primary 40" for "primary-40").
inline constexpr std::string_view tokensNameExtension = "app.huelark";

// A Design Tokens (2025.10) file: one group named after the palette, one
// color token per color, its own name kept under $extensions, its value in sRGB with components as fractions
// of 255, alpha, and the hex code.
std::string writeTokens(const ExchangePalette &palette);

} // namespace huelark
