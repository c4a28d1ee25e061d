#pragma once

#include "core/color/argb.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace huelark {

class HexParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The value of one hexadecimal digit of either case, or -1 for any other
// character.
int hexDigitValue(char16_t c);

// Lenient parser for typed HEX text (UTF-16, as the UI hands it over):
// upper-case, drop every '#', put "FF" in front of exactly six remaining
// characters, then read a signed 64-bit base-16 integer (surrounding white
// space and one sign allowed) and keep its low 32 bits as ARGB.
// Shorter input therefore gives transparent colors ("ABC" -> 0x00000ABC).
// Throws HexParseError on empty text, stray characters or 64-bit overflow.
Argb argbFromTypedHex(std::u16string_view text);

// "#rrggbb", lower case, alpha dropped.
std::string hexCodeLower(Argb argb);
// "#RRGGBB", upper case, alpha dropped.
std::string hexCodeUpper(Argb argb);
// "AARRGGBB", upper case, no '#'.
std::string hexArgbUpper(Argb argb);

} // namespace huelark
