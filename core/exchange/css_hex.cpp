/*
 * Writes colors as CSS hex codes and reads their digits back. CSS puts alpha last while Argb
 * functions take it first, so both directions reorder it.
 */
#include "core/exchange/css_hex.h"

#include "core/color/hex.h"

namespace huelark {

std::string cssHexCode(Argb color)
{
    std::string code = hexCodeLower(color);
    if (!isOpaque(color)) {
        constexpr const char *digits = "0123456789abcdef";
        code.push_back(digits[alphaFromArgb(color) >> 4]);
        code.push_back(digits[alphaFromArgb(color) & 0xF]);
    }
    return code;
}

std::optional<Argb> argbFromCssHexDigits(std::string_view digits)
{
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8)
        return std::nullopt;
    // Red, green, blue, alpha; alpha stays opaque when 3 or 6 digits are given.
    int channels[4] = { 0, 0, 0, 0xFF };
    const std::size_t width = count <= 4 ? 1 : 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Going through unsigned char keeps bytes above 0x7F from turning negative and widening
        // into other characters.
        const int value = hexDigitValue(char16_t(static_cast<unsigned char>(digits[i])));
        if (value < 0)
            return std::nullopt;
        // "f80c" fills ff, 88, 00 and cc.
        int &channel = channels[i / width];
        // One digit stands for two: "f" is 0xff.
        channel = width == 1 ? value * 0x11 : (i % 2 == 0 ? value << 4 : channel | value);
    }
    return argbFromChannels(channels[3], channels[0], channels[1], channels[2]);
}

} // namespace huelark
