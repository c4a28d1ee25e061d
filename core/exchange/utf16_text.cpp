/*
 * Converts text between UTF-8 and UTF-16, one code point at a time. The two directions treat bad
 * input differently: from UTF-8 it is replaced and the conversion goes on, from UTF-16 it stops at
 * the first surrogate without a partner.
 */
#include "core/exchange/utf16_text.h"

#include <cstdint>

namespace huelark {
namespace {

constexpr char32_t replacement = 0xFFFD;

// The code point starting at text[at] and its length in bytes, or
// (replacement, 1) when the bytes there are not well-formed UTF-8.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t at)
{
    // The high bits of the lead byte give the length, its low bits the start of the code. For C3
    // A9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9. The caller must pass at < text.size().
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return { lead, 1 };
    std::size_t length;
    char32_t code;
    char32_t lowest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return { replacement, 1 };
    }
    if (at + length > text.size())
        return { replacement, 1 };
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return { replacement, 1 };
        code = code << 6 | (next & 0x3F);
    }
    // A code below the lowest for its length is an overlong form, such as C0 80 for 0. Surrogates
    // and values past 0x10FFFF are not valid in UTF-8 either.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return { replacement, 1 };
    return { code, length };
}

// Does not check the code: utf8FromUtf16 passes no lone surrogate and nothing above 0x10FFFF.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | code >> 6));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | code >> 12));
        out.push_back(char(0x80 | (code >> 6 & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | code >> 18));
        out.push_back(char(0x80 | (code >> 12 & 0x3F)));
        out.push_back(char(0x80 | (code >> 6 & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    // Enough for any input, since no sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = decodeAt(text, at);
        at += length;
        if (code < 0x10000) {
            out.push_back(char16_t(code));
        } else {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give D83D and the lower
            // ten, 0x200, give DE00.
            out.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

Utf8Result utf8FromUtf16(std::u16string_view text)
{
    Utf8Result result;
    result.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(result.text, 0x10000 + (char32_t(unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // The text converted before the bad surrogate stays in the result, so callers must
            // look at unpairedAt first.
            result.unpairedAt = i;
            return result;
        } else {
            appendUtf8(result.text, unit);
        }
    }
    return result;
}

} // namespace huelark
