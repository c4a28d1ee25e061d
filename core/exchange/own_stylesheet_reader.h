#pragma once

#include "core/exchange/exchange_palette.h"

#include <optional>
#include <string_view>

namespace huelark {

// The palette of a stylesheet that writeStylesheet wrote, with the names in
// its comments: only when the text, line by line (a byte order mark and
// "\r\n" allowed), is exactly what writeStylesheet writes for those names
// and colors, so that no other comment is ever taken for a name. Nothing
// for any other text. Throws ExchangeError when the names break the import
// rules (imported_palette_builder.h) or there are too many colors.
std::optional<ExchangePalette> readOwnStylesheet(std::string_view text, std::string_view fallbackName);

} // namespace huelark
