/*
 * Flattens a translucent color onto the one beneath it.
 */
#include "core/contrast/composite.h"

#include <cmath>

namespace huelark {

Argb compositeOver(Argb top, Argb bottom)
{
    if (isOpaque(top))
        return top;
    const double alpha = alphaFromArgb(top) / 255.0;
    const auto blend = [alpha](int over, int under) {
        // For black with alpha 0x80 over white, each channel is 255 * (1 - 128/255) = 127.
        return int(std::floor(over * alpha + under * (1.0 - alpha) + 0.5));
    };
    return argbFromRgb(blend(redFromArgb(top), redFromArgb(bottom)),
        blend(greenFromArgb(top), greenFromArgb(bottom)), blend(blueFromArgb(top), blueFromArgb(bottom)));
}

} // namespace huelark
