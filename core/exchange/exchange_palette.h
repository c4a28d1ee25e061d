#pragma once

#include "core/color/argb.h"
#include "core/palette/palette_entry.h"
#include "core/palette/stored_entries.h"

#include <string>
#include <vector>

namespace huelark {

// One color of a palette as other programs see it.
struct ExchangeColor {
    std::string name;
    Argb color = 0;

    bool operator==(const ExchangeColor &) const = default;
};

// A palette reduced to what exchange files carry: a name and named colors.
struct ExchangePalette {
    std::string name;
    std::vector<ExchangeColor> colors;

    bool operator==(const ExchangePalette &) const = default;
};

// The colors of a palette's entries, in order: each color entry under its
// name, each contrast pair as two colors, "<name> background" and
// "<name> text". Headers, spacers and messages carry no color of their own.
ExchangePalette exchangePaletteFromEntries(std::string name, const EntryList &entries);

// The same for entries read back from the store. Throws PaletteError when an
// element it needs (an object, its "color", "bg" or "fg") cannot be read.
ExchangePalette exchangePaletteFromStored(std::string name, const std::vector<DecodedEntry> &entries);

// Color entries ({"name", "color"}) for the colors of an imported palette.
EntryList entriesFromExchangePalette(const ExchangePalette &palette);

} // namespace huelark
