/*
 * Walks text one decoded character at a time and copies it through, putting U+FFFD in place of
 * whatever could disturb how it shows.
 */
#include "core/text/display_controls.h"

#include "core/text/utf8.h"

namespace huelark {

bool isDisplayControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E)
        || (code >= 0x2066 && code <= 0x2069);
}

std::string withDisplayControlsReplaced(std::string_view text)
{
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    // Only a first estimate: U+FFFD takes three bytes, so replacing a one-byte control can make
    // the result longer than text.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char character = decodeUtf8Char(text, at);
        if (character.valid && !isDisplayControl(character.code))
            out += text.substr(at, character.size);
        else
            out += replacement;
        at += character.size;
    }
    return out;
}

} // namespace huelark
