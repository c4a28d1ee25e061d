#include "core/library/near_color.h"

#include "core/color/linear_rgb.h"

#include <array>
#include <cmath>

namespace huelark {
namespace {

// Linear light (0..1) of each 8-bit sRGB channel.
const std::array<float, 256> &linearChannels()
{
    static const auto table = [] {
        std::array<float, 256> t {};
        for (int c = 0; c < 256; ++c)
            t[std::size_t(c)] = float(linearized(c) / 100.0);
        return t;
    }();
    return table;
}

} // namespace

NearColor::NearColor(Argb wanted)
    : m_wanted(okLabFromArgb(wanted))
{ }

float NearColor::distanceTo(Argb color) const
{
    const OkLab lab = okLabFromArgb(color);
    const float dl = lab.l - m_wanted.l;
    const float da = lab.a - m_wanted.a;
    const float db = lab.b - m_wanted.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

// The published matrices from linear sRGB to LMS and from the cube roots of
// LMS to Lab.
NearColor::OkLab NearColor::okLabFromArgb(Argb color)
{
    const auto &linear = linearChannels();
    const float r = linear[(color >> 16) & 0xFF];
    const float g = linear[(color >> 8) & 0xFF];
    const float b = linear[color & 0xFF];
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {
        0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
        1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
        0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s,
    };
}

} // namespace huelark
