#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace huelark {

// A name as a one-line /* */ comment that gives it back exactly
// (doc/exchange_formats.md): "\" is written "\\", the "/" of "*/" and the
// "{" of "#{" (which Sass evaluates even in comments) get a "\" before them,
// display controls (text/display_controls.h) and the line and paragraph
// separators become "\" + lowercase hex + " ", and each byte that is not
// UTF-8 becomes U+FFFD.
std::string stylesheetComment(std::string_view name);

// The name in a comment of that form, the whole of `comment`; nothing when a
// "\" starts no escape stylesheetComment writes. Other text is not checked:
// the caller compares what it found with what would be written.
std::optional<std::string> nameFromStylesheetComment(std::string_view comment);

} // namespace huelark
