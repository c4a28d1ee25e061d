/*
 * Decodes UTF-8 one character at a time and checks whole texts with the same decoder. The lead
 * byte sets the sequence length, each continuation byte adds six bits, and the range check comes
 * last, on the finished code. Validation skips blocks of pure ASCII and leaves the rest to the
 * decoder.
 */
#include "core/text/utf8.h"

#include <cstdint>
#include <cstring>

namespace huelark {

Utf8Char decodeUtf8Char(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return { lead, 1, true };
    std::size_t extra;
    // The smallest code that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    char32_t lowest;
    char32_t code;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        lowest = 0x80;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        lowest = 0x800;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        lowest = 0x10000;
        code = lead & 0x07;
    } else {
        return { lead, 1, false };
    }
    // Tested before the continuation bytes are read: with extra 2, at least three bytes must
    // remain, lead included.
    if (text.size() - at <= extra)
        return { lead, 1, false };
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return { lead, 1, false };
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return { lead, 1, false };
    return { code, extra + 1, true };
}

bool isValidUtf8(std::string_view text)
{
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    while (at < text.size()) {
        // Palette text is almost all ASCII: skip it 32 bytes at a time.
        if (text.size() - at >= 32) {
            std::uint64_t words[4];
            // Copied rather than read through a cast pointer, as at need not be aligned for 64-bit
            // words.
            std::memcpy(words, text.data() + at, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & highBits) == 0) {
                at += 32;
                continue;
            }
        }
        if (text.size() - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, 8);
            if ((word & highBits) == 0) {
                at += 8;
                continue;
            }
        }
        const Utf8Char character = decodeUtf8Char(text, at);
        if (!character.valid)
            return false;
        at += character.size;
    }
    return true;
}

} // namespace huelark
