#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace huelark::cli {

// Input as it may be shown in a message on a terminal: control characters
// (C0, DEL, C1) and bytes that are not UTF-8 come out as escapes (\n, \t,
// \x1B, \u009B), so no input can move the cursor, recolour the terminal or
// split the line; text beyond `limit` bytes is cut at a character boundary,
// with a note of its full size.
std::string printable(std::string_view text, std::size_t limit = 120);

} // namespace huelark::cli
