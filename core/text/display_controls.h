#pragma once

#include <string>
#include <string_view>

namespace huelark {

// Characters that change how the text around them shows instead of showing
// themselves: the C0 and C1 controls and DEL (line breaks, tabs, ESC and the
// terminal sequences it starts, NUL), and the bidirectional embeddings,
// overrides and isolates U+202A..U+202E, U+2066..U+2069, which can make a
// name read backwards.
bool isDisplayControl(char32_t code);

// text with every display control, and every byte that is not UTF-8,
// replaced by U+FFFD: a name from a file, kept in a form that shows as what
// it is wherever it goes.
std::string withDisplayControlsReplaced(std::string_view text);

} // namespace huelark
