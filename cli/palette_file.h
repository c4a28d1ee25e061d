#pragma once

#include "core/exchange/exchange_palette.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace huelark::cli {

// What a palette without a usable name of its own is called in a file.
inline constexpr std::string_view unnamedPalette = "Palette";

// The name a palette read from file gets when the file names none: the
// file's name without the suffix of its format, else without its last one.
std::string fallbackNameOf(const std::filesystem::path &file);

// The palette in file, in any format the importer reads: a regular file (a
// link is followed) within the size an import takes. argument names the
// file in messages (FILE, PALETTE). Throws BadInput for a file that cannot
// be read or imported.
ExchangePalette readPaletteFile(std::string_view argument, const std::string &file);

// The same for the whole of standard input, named unnamedPalette when it
// names none.
ExchangePalette readPaletteFromInput(std::string_view argument);

} // namespace huelark::cli
