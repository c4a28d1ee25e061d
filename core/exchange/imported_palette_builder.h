#pragma once

#include "core/exchange/exchange_palette.h"

#include <string>
#include <string_view>

namespace huelark {

// Throws ExchangeError when bytes are more than an import may hold.
void requireImportSize(std::string_view bytes);

// "<where>: <message>", the form of every import error.
[[noreturn]] void throwImportError(std::string_view where, std::string_view message);

// "line N", 1-based.
std::string lineLocation(std::size_t line);

// Collects what a reader finds within the import limits. `where` ("line 3",
// "byte 40") goes into the message of the ExchangeError each step may throw.
class ImportedPaletteBuilder {
public:
    explicit ImportedPaletteBuilder(std::string_view fallbackName);

    // Names must be UTF-8; their display controls (text/display_controls.h)
    // become U+FFFD, and what results must fit maxImportNameBytes.

    // A name read from the file. An empty one leaves the fallback in place.
    void setName(std::string name, std::string_view where);
    // An unnamed color is called "Color N", N its place in the palette.
    void addColor(std::string name, Argb color, std::string_view where);
    std::size_t colorCount() const { return m_palette.colors.size(); }

    // The palette; throws when no color was found.
    ExchangePalette finish();

private:
    ExchangePalette m_palette;
};

} // namespace huelark
