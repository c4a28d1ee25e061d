/*
 * Takes 8-bit channels to XYZ by one table lookup each into linear light on 0..100, then a single
 * matrix product.
 */
#include "core/color/xyz.h"

#include "core/color/linear_rgb.h"

namespace huelark {

Xyz xyzFromLinrgb(double red, double green, double blue)
{
    const auto [x, y, z] = multiply({ red, green, blue }, kXyzFromLinrgb);
    return { x, y, z };
}

Xyz xyzFromArgb(Argb argb)
{
    return xyzFromLinrgb(
        linearized(redFromArgb(argb)), linearized(greenFromArgb(argb)), linearized(blueFromArgb(argb)));
}

} // namespace huelark
