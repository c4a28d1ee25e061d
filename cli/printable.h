#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace huelark::cli {

// Text as it may be shown on a terminal, escaped so that no input can move
// the cursor, recolour the terminal, split the line or turn text around, and
// so that every escape reads back one way: a backslash becomes \\, the
// display controls of text/display_controls.h become \n, \r, \t, \xHH (C0,
// DEL) or \uHHHH (C1, bidirectional controls), and a byte that is not UTF-8
// becomes \xHH. Text beyond `limit` characters is cut at a character
// boundary with a note of its full size (text/quoted_input.h). Apply it once,
// where a line is written: messages are built from unescaped pieces.
std::string printable(std::string_view text, std::size_t limit);

} // namespace huelark::cli
