/*
 * Makes text fit for one terminal line: excerptOf cuts it to the limit, then the loop decodes the
 * excerpt character by character and escapes where needed. The cut comes first, so the limit
 * counts characters of the input and the result can be longer.
 */
#include "printable.h"

#include "core/text/display_controls.h"
#include "core/text/quoted_input.h"
#include "core/text/utf8.h"

#include <cstdio>

namespace huelark::cli {
namespace {

std::string escaped(const Utf8Char &character)
{
    switch (character.code) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    char text[16];
    if (!character.valid || character.code < 0x80)
        std::snprintf(text, sizeof text, "\\x%02X", unsigned(character.code));
    else
        std::snprintf(text, sizeof text, "\\u%04X", unsigned(character.code));
    return text;
}

} // namespace

std::string printable(std::string_view text, std::size_t limit)
{
    const InputExcerpt excerpt = excerptOf(text, limit);
    std::string out;
    for (std::size_t at = 0; at < excerpt.shown.size();) {
        const Utf8Char character = decodeUtf8Char(excerpt.shown, at);
        // Doubled so that a typed backslash and n differ from an escaped line feed.
        if (character.code == '\\' && character.valid)
            out += "\\\\";
        else if (!character.valid || isDisplayControl(character.code))
            out += escaped(character);
        else
            out += excerpt.shown.substr(at, character.size);
        at += character.size;
    }
    return out + excerpt.lengthNote();
}

} // namespace huelark::cli
