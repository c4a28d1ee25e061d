#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace huelark {

// The most characters of input a message shows: a file or an argument of
// megabytes must not become a message of megabytes.
inline constexpr std::size_t maxQuotedCharacters = 120;

// What a message may show of some input: its first maxCharacters characters
// (a byte that is not UTF-8 counts as one), never ending inside a character.
struct InputExcerpt {
    std::string_view shown;
    std::size_t totalBytes = 0;

    bool cut() const { return shown.size() < totalBytes; }
    // "... (N bytes in all)" when cut, else empty: how a message says that
    // the input went on.
    std::string lengthNote() const;
};

InputExcerpt excerptOf(std::string_view text, std::size_t maxCharacters = maxQuotedCharacters);

// Input as every message quotes it: the excerpt in double quotes, the length
// note after them, e.g. "#aaaa"... (3000003 bytes in all). The text inside is
// as given; a terminal escapes it, a window shows it as plain text.
std::string quoteInput(std::string_view text);

} // namespace huelark
