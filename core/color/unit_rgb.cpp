/*
 * Turns fractional channels into 8-bit ones, stopping NaN first.
 */
#include "core/color/unit_rgb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace huelark {

int channelFromUnit(double fraction)
{
    if (std::isnan(fraction))
        throw std::invalid_argument("color channel is not a number");
    // The clamp precedes the cast because converting an out-of-range double to int is undefined;
    // 0.5 gives 128.
    return int(std::clamp(std::floor(fraction * 255.0 + 0.5), 0.0, 255.0));
}

Argb argbFromUnitRgb(double red, double green, double blue)
{
    return argbFromRgb(channelFromUnit(red), channelFromUnit(green), channelFromUnit(blue));
}

} // namespace huelark
