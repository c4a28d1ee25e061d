#pragma once

#include <cstdint>

namespace huelark {

// A 32-bit sRGB color with alpha in the top byte: 0xAARRGGBB.
using Argb = std::uint32_t;

constexpr int alphaFromArgb(Argb argb)
{
    return int((argb >> 24) & 0xFF);
}
constexpr int redFromArgb(Argb argb)
{
    return int((argb >> 16) & 0xFF);
}
constexpr int greenFromArgb(Argb argb)
{
    return int((argb >> 8) & 0xFF);
}
constexpr int blueFromArgb(Argb argb)
{
    return int(argb & 0xFF);
}

// Each channel is reduced to its low 8 bits.
constexpr Argb argbFromChannels(int alpha, int red, int green, int blue)
{
    return (Argb(alpha & 0xFF) << 24) | (Argb(red & 0xFF) << 16) | (Argb(green & 0xFF) << 8)
        | Argb(blue & 0xFF);
}

constexpr Argb argbFromRgb(int red, int green, int blue)
{
    return argbFromChannels(0xFF, red, green, blue);
}

constexpr bool isOpaque(Argb argb)
{
    return alphaFromArgb(argb) == 0xFF;
}

} // namespace huelark
