/*
 * Copies text byte by byte into a result without line breaks; UTF-8 validity is judged once for
 * the whole text, so a single bad byte turns each byte from 0x80 up into "?".
 */
#include "core/exchange/single_line_text.h"

#include "core/text/utf8.h"

namespace huelark {

std::string singleLineText(std::string_view text)
{
    const bool utf8 = isValidUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            out.push_back(' ');
        } else if (c >= 0x80 && !utf8) {
            out.push_back('?');
        } else if (c == 0xE2 && text.substr(i, 3) == "\xE2\x80\xA8") {
            out.push_back(' ');
            // Skips the rest of the three-byte sequence, so one separator gives one space.
            i += 2;
        } else if (c == 0xE2 && text.substr(i, 3) == "\xE2\x80\xA9") {
            out.push_back(' ');
            i += 2;
        } else if (c == 0xC2 && text.substr(i, 2) == "\xC2\x85") {
            out.push_back(' ');
            i += 1;
        } else {
            out.push_back(char(c));
        }
    }
    return out;
}

} // namespace huelark
