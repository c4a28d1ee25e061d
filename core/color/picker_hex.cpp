/*
 * Filters, parses and prints hex color text, converting between the '#' form with alpha last and
 * Argb, which keeps alpha in its top byte.
 */
#include "core/color/picker_hex.h"

#include "core/color/hex.h"

#include <cstddef>

namespace huelark {
namespace {

constexpr std::size_t maxDigits = 8;

} // namespace

std::u16string pickerHexFilter(std::u16string_view text)
{
    std::u16string out;
    std::size_t digits = 0;
    for (char16_t c : text) {
        // Dropped characters leave out empty, so " #1g2" still keeps its '#' and becomes "#12".
        if (c == u'#' && out.empty()) {
            out.push_back(c);
        } else if (digits < maxDigits && hexDigitValue(c) >= 0) {
            out.push_back(c >= u'a' ? char16_t(c - u'a' + u'A') : c);
            ++digits;
        }
    }
    return out;
}

std::optional<Argb> pickerHexArgb(std::u16string_view text)
{
    const bool hash = !text.empty() && text.front() == u'#';
    if (hash)
        text.remove_prefix(1);
    // Capping the length at eight digits of four bits keeps the shifts below from pushing digits
    // out of value.
    if (text.size() != 3 && text.size() != 6 && text.size() != maxDigits)
        return std::nullopt;

    Argb value = 0;
    for (char16_t c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | Argb(digit);
    }
    switch (text.size()) {
    case 3:
        // Multiplying by 0x11 doubles a digit: "1AF" gives 0x11, 0xAA and 0xFF.
        return argbFromRgb(int(value >> 8) * 0x11, int(value >> 4 & 0xF) * 0x11, int(value & 0xF) * 0x11);
    case 6:
        return 0xFF000000 | value;
    default:
        // RRGGBBAA moves its alpha byte to the top.
        return hash ? (value >> 8 | value << 24) : value;
    }
}

std::string pickerHexText(Argb argb)
{
    // RRGGBB then AA: the ARGB value rotated left by one byte.
    return "#" + hexArgbUpper(argb << 8 | argb >> 24);
}

} // namespace huelark
