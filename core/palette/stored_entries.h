#pragma once

#include "core/color/argb.h"
#include "core/palette/palette_entry.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace huelark {

// The stored (jsonData) text of a live entry list: a compact JSON array with
// one object per entry, members in entry order, colors as their 32-bit ARGB
// integers, numbers as shortest floating numbers with a decimal point (21.0).
// Throws PaletteError for a number that is not finite or text that is not
// UTF-8, neither of which JSON can hold.
std::string storedTextFromEntries(const EntryList &entries);

// A stored entry as read back: a JSON value, normally an object whose colors
// are integers. Elements are kept as they are; one that is not an object
// only fails where it is used.
using DecodedEntry = nlohmann::ordered_json;

// How deeply arrays and objects may nest in stored text. A list of entries
// needs two levels; the rest is slack for odd but harmless values. Deeper
// text is refused before it is parsed, so no text can exhaust the stack of
// whatever walks the decoded values.
inline constexpr int maxStoredNesting = 8;

// Parses stored text. Throws PaletteFormatError unless it is a JSON array
// nested at most maxStoredNesting levels deep.
std::vector<DecodedEntry> decodeStoredEntries(std::string_view text);

// The kind of a decoded entry by its "type" (a non-string "type" counts as
// absent). Throws PaletteFormatError when the entry is not an object.
EntryKind decodedEntryKind(const DecodedEntry &entry);

// The color under "color", "bg" or "fg" of a decoded entry: the low 32 bits of
// the integer, as ARGB. Throws PaletteFormatError when the entry is not an
// object, and PaletteEntryError when the key is absent or not an integer.
Argb decodedColor(const DecodedEntry &entry, std::string_view key);

} // namespace huelark
