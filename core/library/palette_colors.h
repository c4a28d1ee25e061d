#pragma once

#include "core/color/argb.h"

#include <string_view>
#include <vector>

namespace huelark {

// The colors a palette holds, from its stored entry text: each color entry's
// "color" and each pair's "bg" then "fg", in entry order, each ARGB value
// once (its first time). Entries of other kinds, entries without an integer
// color, and anything that is not an entry list give nothing; never throws
// for the text's sake. Reads the text in one pass without building it, as
// indexing a hundred thousand palettes needs.
std::vector<Argb> paletteColors(std::string_view jsonData);

// The same by the palette's own reading (decodeStoredEntries, then each
// entry's kind and colors): slower, kept as the oracle that the fast pass is
// checked against.
std::vector<Argb> paletteColorsByDecoding(std::string_view jsonData);

} // namespace huelark
