#pragma once

#include <string>
#include <string_view>

namespace huelark {

// Text that stays on its line whatever it held: control characters (line
// breaks and tabs among them) and the Unicode line and paragraph separators
// become spaces, and bytes that are not UTF-8 become "?". For names written
// into the text formats, where a line break would end a name or a comment.
std::string singleLineText(std::string_view text);

} // namespace huelark
