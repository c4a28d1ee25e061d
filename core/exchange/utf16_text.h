#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace huelark {

// UTF-16 of UTF-8 text; each byte that is not part of well-formed UTF-8
// becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

// UTF-8 of UTF-16 text, or where it fails: the index of a surrogate that has
// no partner.
struct Utf8Result {
    std::string text;
    std::optional<std::size_t> unpairedAt;
};
Utf8Result utf8FromUtf16(std::u16string_view text);

} // namespace huelark
