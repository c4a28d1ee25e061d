#pragma once

#include "core/color/argb.h"

#include <optional>
#include <string>
#include <string_view>

namespace huelark {

// The orders a palette list can take. Oldest is the order palettes were
// saved in (ascending key, as the store keeps them); newest its reverse; name
// compares folded names (case and accents aside, see foldForSearch), then
// keys.
enum class PaletteOrder { Oldest, Newest, Name };

// "oldest", "newest", "name"; nullopt for anything else.
std::optional<PaletteOrder> paletteOrderFromName(std::string_view name);
const char *paletteOrderName(PaletteOrder order);

// Which palettes a list shows, and in what order.
struct PaletteQuery {
    // Words that must each occur in the palette's name, folded; empty: any
    // name. Set it with setNameText().
    std::string foldedWords;
    // The name a palette without one shows, folded, so that searching for
    // "unnamed" finds them; empty: such palettes match no words.
    std::string foldedUnnamed;
    // Only palettes holding a color nearer than NearColor::threshold, nearest
    // first (then in `order`).
    std::optional<Argb> nearColor;
    bool flaggedOnly = false;
    PaletteOrder order = PaletteOrder::Oldest;

    // Whether every palette matches (the order aside).
    bool takesEvery() const { return foldedWords.empty() && !nearColor && !flaggedOnly; }

    void setNameText(std::string_view utf8);
    void setUnnamedText(std::string_view utf8);
};

// The color a search text names, if it names one: a CSS color written with
// '#' (#rgb, #rgba, #rrggbb, #rrggbbaa) or as a function (rgb(), hsl(),
// oklch(), color() …), mapped into sRGB, surrounding blanks aside. A bare
// word is always a name, even one that CSS names a color ("Coral", "navy")
// or one of hex letters ("cafe"): palettes are often named so.
std::optional<Argb> searchColorFromText(std::string_view text);

} // namespace huelark
