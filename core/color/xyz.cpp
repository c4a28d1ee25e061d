#include "color/xyz.h"

#include "color/linear_rgb.h"

namespace huelark {

Xyz xyzFromLinrgb(double red, double green, double blue)
{
    return { 0.41233895 * red + 0.35762064 * green + 0.18051042 * blue,
        0.2126 * red + 0.7152 * green + 0.0722 * blue,
        0.01932141 * red + 0.11916382 * green + 0.95034478 * blue };
}

Xyz xyzFromArgb(Argb argb)
{
    return xyzFromLinrgb(
        linearized(redFromArgb(argb)), linearized(greenFromArgb(argb)), linearized(blueFromArgb(argb)));
}

} // namespace huelark
