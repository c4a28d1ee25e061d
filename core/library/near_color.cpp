/*
 * Measures color distance in OKLab. The wanted color is converted once at construction, so each
 * comparison converts only the other color, with its channels looked up in a table.
 */
#include "core/library/near_color.h"

#include "core/color/linear_rgb.h"
#include "core/colorspace/oklab_model.h"

#include <array>

namespace huelark {
namespace {

// Linear light (0..1) of each 8-bit sRGB channel.
const std::array<double, 256> &linearChannels()
{
    // Built on the first call and shared afterwards; the division brings linearized's scale down
    // to 0..1.
    static const auto table = [] {
        std::array<double, 256> t {};
        for (int c = 0; c < 256; ++c)
            t[std::size_t(c)] = linearized(c) / 100.0;
        return t;
    }();
    return table;
}

Vec3 oklabFromArgb(Argb color)
{
    const auto &linear = linearChannels();
    return colorspace::oklabFromLinearSrgb(
        { linear[(color >> 16) & 0xFF], linear[(color >> 8) & 0xFF], linear[color & 0xFF] });
}

} // namespace

NearColor::NearColor(Argb wanted)
    : m_wanted(oklabFromArgb(wanted))
{ }

float NearColor::distanceTo(Argb color) const
{
    return float(colorspace::oklabDistance(oklabFromArgb(color), m_wanted));
}

} // namespace huelark
