#pragma once

#include "core/exchange/exchange_palette.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace huelark {

// A file that cannot be imported. The message says why and where: "line 12:
// ..." for text, "byte 40: ..." for .ase.
class ExchangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bounds that keep a hostile file from exhausting memory: larger files, more
// colors and longer names are refused whole.
inline constexpr std::size_t maxImportBytes = 4 * 1024 * 1024;
inline constexpr std::size_t maxImportColors = 4096;
inline constexpr std::size_t maxImportNameBytes = 256;
// Arrays and objects of a tokens file nest at most this deep.
inline constexpr int maxImportNesting = 32;
// How many values a tokens file may hold in all: with the size limit alone,
// a file of tiny values would still take hundreds of megabytes.
inline constexpr std::size_t maxImportJsonValues = 200000;

// The files a palette can be imported from, told by their content.
enum class ImportFormat { Gpl, Ase, Tokens, HexList };

// "ASEF" at the start is .ase, a first line "GIMP Palette" is .gpl, a JSON
// object is a tokens file; anything else is read as text holding hex codes.
ImportFormat detectImportFormat(std::string_view bytes);

// The palette in bytes, in the format its content shows. fallbackName names
// a palette whose file gives no name (the caller passes the file's base
// name). Throws ExchangeError; never gives a partial or empty palette.
ExchangePalette readExchangeFile(std::string_view bytes, std::string_view fallbackName);

// Each reader alone, same contract.
ExchangePalette readGpl(std::string_view bytes, std::string_view fallbackName);
ExchangePalette readAse(std::string_view bytes, std::string_view fallbackName);
ExchangePalette readTokens(std::string_view bytes, std::string_view fallbackName);
// Every "#" code of 3, 4, 6 or 8 hex digits (CSS order, #rrggbbaa) in the
// text outside /* */ comments, named after a "--name:" or "$name:" before it
// on its line (cut to maxImportNameBytes), else "Color 1", "Color 2", ...;
// a "#" with another count of hex digits is an error naming its line; "#"
// followed by a word that is not all hex digits (a CSS id selector) is not a
// color and is passed over.
// A stylesheet exactly as writeStylesheet writes it gives back the palette's
// and colors' own names from its comments (own_stylesheet_reader.h).
ExchangePalette readHexList(std::string_view text, std::string_view fallbackName);

} // namespace huelark
