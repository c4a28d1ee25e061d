/*
 * Appends JSON strings and floating numbers straight to the caller's buffer, with no separators,
 * so the caller places commas and colons.
 */
#include "palette/json_text.h"

#include "palette/palette_error.h"

#include <charconv>
#include <cmath>

namespace huelark {

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    out.push_back('"');
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out.push_back(hexDigits[(c >> 4) & 0xF]);
                out.push_back(hexDigits[c & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

void appendJsonDouble(std::string &out, double value)
{
    // Checked before anything is appended, so out is unchanged when this throws.
    if (!std::isfinite(value))
        throw PaletteError("a JSON number must be finite");
    // The shortest form of a double takes at most 24 characters, so it fits. to_chars writes no
    // terminator; the length comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view digits(buffer, std::size_t(result.ptr - buffer));
    out += digits;
    // to_chars picks plain digits for integral values of moderate size; a
    // reader must still see a floating number.
    if (digits.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

} // namespace huelark
