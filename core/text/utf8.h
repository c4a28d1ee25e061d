#pragma once

#include <cstddef>
#include <string_view>

namespace huelark {

// One character of UTF-8 text. A byte that does not start a well-formed
// sequence (overlong, surrogate, above U+10FFFF, truncated) is one invalid
// character of size 1, so text can always be walked to its end.
struct Utf8Char {
    char32_t code = 0;
    std::size_t size = 1;
    bool valid = false;
};

// The character that starts at byte `at`; `at` must be less than text.size().
Utf8Char decodeUtf8Char(std::string_view text, std::size_t at);

// True when every character of text is valid as decodeUtf8Char() judges it.
bool isValidUtf8(std::string_view text);

} // namespace huelark
