/*
 * Skips runs of ASCII in blocks and decodes each other sequence to its code point, so that the
 * range rules are tested on the finished number.
 */
#include "store/utf8.h"

#include <cstdint>
#include <cstring>

namespace huelark {

bool isValidUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    while (p < end) {
        // Palette text is almost all ASCII: skip it 32 bytes at a time.
        if (end - p >= 32) {
            // memcpy allows any alignment. A byte of 0x80 or more leaves its top bit in the
            // combined words.
            std::uint64_t words[4];
            std::memcpy(words, p, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & highBits) == 0) {
                p += 32;
                continue;
            }
        }
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & highBits) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        std::uint32_t lowest;
        std::uint32_t code;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            lowest = 0x80;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            lowest = 0x800;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            lowest = 0x10000;
            code = c & 0x07;
        } else {
            // A continuation byte (0x80 to 0xBF) or one from 0xF8 up cannot start a sequence.
            return false;
        }
        // The lead byte counts too: with extra = 2, two bytes left are too few.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // C0 80 decodes to 0, below lowest 0x80, so it is overlong; ED A0 80 decodes to 0xD800, a
        // surrogate.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

} // namespace huelark
