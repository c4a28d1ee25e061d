/*
 * Brings text into the form in which names are compared, in one pass from left to right. ASCII is
 * lowered directly; other characters are decoded, then replaced from the Latin table, dropped as
 * combining marks, or lowered by range and encoded again. One character can become two letters or
 * none, so positions in the result do not match those in the input.
 */
#include "core/library/search_fold.h"

#include "core/text/utf8.h"

#include <array>

namespace huelark {
namespace {

// U+00C0..U+017F (Latin-1 letters and Latin Extended-A) as search letters;
// null where a character folds to itself (× and ÷).
constexpr std::array<const char *, 0x180 - 0xC0> latinFolds = {
    // U+00C0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", //
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss", //
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", //
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y", //
    // U+0100
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d", //
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g", //
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i", //
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l", //
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o", //
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s", //
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u", //
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s", //
};

void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        // U+03B1, for example, becomes 0xC0 | 0x0E = 0xCE, then 0x80 | 0x31 = 0xB1.
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

bool isCombiningMark(char32_t code)
{
    // Without these, "e" followed by U+0301 would not fold to the same "e" that U+00E9 gives
    // through the table.
    return (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF)
        || (code >= 0x1DC0 && code <= 0x1DFF) || (code >= 0x20D0 && code <= 0x20FF)
        || (code >= 0xFE20 && code <= 0xFE2F);
}

// Lower case of the capitals outside Latin-1 that the table does not cover.
char32_t lowered(char32_t code)
{
    // The small letters lie 0x20 further on, so U+0391 gives U+03B1. U+03A2 is unassigned and
    // stays as it is.
    if ((code >= 0x0391 && code <= 0x03A9 && code != 0x03A2) || (code >= 0x0410 && code <= 0x042F))
        return code + 0x20; // Greek, Cyrillic capitals
    if (code >= 0x0400 && code <= 0x040F)
        return code + 0x50; // Cyrillic capitals with marks
    // Otherwise a word ending in sigma would fold differently in capitals and in small letters.
    if (code == 0x03C2)
        return 0x03C3; // final sigma is a sigma
    return code;
}

} // namespace

std::string foldForSearch(std::string_view utf8)
{
    std::string folded;
    // Enough for the whole result: a table character takes two bytes and gives at most two
    // letters, and lowering keeps the byte count.
    folded.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) { // the common case, without decoding
            folded += char(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
            ++at;
            continue;
        }
        const Utf8Char c = decodeUtf8Char(utf8, at);
        // The range test keeps the table index valid: U+00E9 reads entry 0x29, "e". A null entry
        // falls through and is encoded unchanged.
        if (!c.valid)
            folded += utf8[at];
        else if (c.code >= 0xC0 && c.code < 0x180 && latinFolds[c.code - 0xC0])
            folded += latinFolds[c.code - 0xC0];
        else if (!isCombiningMark(c.code))
            appendUtf8(folded, lowered(c.code));
        at += c.size;
    }
    return folded;
}

} // namespace huelark
