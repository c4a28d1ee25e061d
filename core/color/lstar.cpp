/*
 * Converts between lightness and luminance by moving the 0..100 scales to and from the 0..1 ratio
 * that cieLabF and cieLabInvF work on.
 */
#include "core/color/lstar.h"

#include "core/color/linear_rgb.h"

#include <cmath>

namespace huelark {

double cieLabF(double t)
{
    return cieLabFWith(t, [](double x) { return std::pow(x, 1.0 / 3.0); });
}

double cieLabInvF(double ft)
{
    // The cube itself picks the piece: ft 0.5 cubes to 0.125, above 216/24389 (about 0.00886), so
    // the cube is returned.
    const double ft3 = ft * ft * ft;
    return ft3 > kCieEpsilon ? ft3 : (116.0 * ft - 16.0) / kCieKappa;
}

double yFromLstar(double lstar)
{
    return 100.0 * cieLabInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return cieLabF(y / 100.0) * 116.0 - 16.0;
}

Argb argbFromLstar(double lstar)
{
    const int channel = channelFromLinear(yFromLstar(lstar));
    return argbFromRgb(channel, channel, channel);
}

} // namespace huelark
