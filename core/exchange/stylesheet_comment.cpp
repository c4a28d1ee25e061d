/*
 * Turns a name into a one-line comment and back. Writing decodes the name character by character
 * and puts a backslash where the plain text would end the comment, start an interpolation or
 * disturb the line; reading strips the delimiters and undoes each escape. Both directions share
 * the delimiters, the digit table and isEscapedCode, so a change to the escapes on one side has to
 * be matched on the other.
 */
#include "core/exchange/stylesheet_comment.h"

#include "core/exchange/utf16_text.h"
#include "core/text/display_controls.h"
#include "core/text/utf8.h"

#include <utility>

namespace huelark {
namespace {

constexpr std::string_view open = "/* ";
constexpr std::string_view close = " */";
constexpr std::string_view hexDigits = "0123456789abcdef";

// What would break the comment's line or read differently in an editor.
bool isEscapedCode(char32_t code)
{
    return isDisplayControl(code) || code == 0x2028 || code == 0x2029;
}

void appendHexEscape(std::string &out, char32_t code)
{
    // The lowest digit is found first, so each goes in at the front; the do loop gives code 0 its
    // one digit.
    std::string digits;
    do {
        digits.insert(digits.begin(), hexDigits[code & 0xF]);
        code >>= 4;
    } while (code != 0);
    out += "\\" + digits + " ";
}

// The escape at the start of text, after its "\": the character it stands
// for and how many bytes it took, or nothing.
std::optional<std::pair<std::string, std::size_t>> escapeAt(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text[0] == '\\' || text[0] == '/' || text[0] == '{')
        return std::pair { std::string(1, text[0]), std::size_t(1) };
    char32_t code = 0;
    std::size_t length = 0;
    // At most four digits are read, so code stays within 0xFFFF and fits the single char16_t made
    // below.
    for (; length < text.size() && length < 4; ++length) {
        const std::size_t digit = hexDigits.find(text[length]);
        if (digit == std::string_view::npos)
            break;
        code = code << 4 | char32_t(digit);
    }
    // The end of the text is tested before text[length] is read. "2028 " gives U+2028 and 5 bytes,
    // the closing space included.
    if (length == 0 || length == text.size() || text[length] != ' ' || !isEscapedCode(code))
        return std::nullopt;
    return std::pair { utf8FromUtf16(std::u16string(1, char16_t(code))).text, length + 1 };
}

} // namespace

std::string stylesheetComment(std::string_view name)
{
    std::string out(open);
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Char character = decodeUtf8Char(name, at);
        const char c = name[at];
        if (!character.valid)
            out += "\xEF\xBF\xBD";
        else if (isEscapedCode(character.code))
            appendHexEscape(out, character.code);
        else if (c == '\\' || (c == '/' && at > 0 && name[at - 1] == '*')
            || (c == '{' && at > 0 && name[at - 1] == '#'))
            out += std::string("\\") + c;
        else
            out += name.substr(at, character.size);
        at += character.size;
    }
    return out += close;
}

std::optional<std::string> nameFromStylesheetComment(std::string_view comment)
{
    if (comment.size() < open.size() + close.size() || !comment.starts_with(open)
        || !comment.ends_with(close))
        return std::nullopt;
    const std::string_view body = comment.substr(open.size(), comment.size() - open.size() - close.size());
    std::string name;
    for (std::size_t at = 0; at < body.size();) {
        if (body[at] != '\\') {
            name.push_back(body[at++]);
            continue;
        }
        const auto escape = escapeAt(body.substr(at + 1));
        if (!escape)
            return std::nullopt;
        name += escape->first;
        at += 1 + escape->second;
    }
    return name;
}

} // namespace huelark
