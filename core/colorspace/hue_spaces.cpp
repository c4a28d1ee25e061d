#include "core/colorspace/hue_spaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace huelark::colorspace {
namespace {

constexpr double noHue = std::numeric_limits<double>::quiet_NaN();

// The hexagonal hue of red, green, blue with max - min = spread > 0.
double hexagonHue(const Vec3 &rgb, double max, double spread)
{
    const auto [red, green, blue] = rgb;
    double sixths = 0;
    if (max == red)
        sixths = (green - blue) / spread + (green < blue ? 6 : 0);
    else if (max == green)
        sixths = (blue - red) / spread + 2;
    else
        sixths = (red - green) / spread + 4;
    return sixths * 60;
}

} // namespace

double normalizedHue(double degrees)
{
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0)
        hue += 360;
    // A tiny negative angle plus 360 rounds to 360.
    return hue >= 360 ? 0 : hue;
}

Vec3 hslFromSrgb(const Vec3 &rgb)
{
    const double max = std::max({ rgb[0], rgb[1], rgb[2] });
    const double min = std::min({ rgb[0], rgb[1], rgb[2] });
    const double lightness = (min + max) / 2;
    const double spread = max - min;
    double hue = noHue;
    double saturation = 0;
    if (spread != 0) {
        saturation
            = (lightness == 0 || lightness == 1) ? 0 : (max - lightness) / std::min(lightness, 1 - lightness);
        hue = hexagonHue(rgb, max, spread);
    }
    // Far outside the gamut the saturation turns negative: the same color
    // has the opposite hue and a positive saturation.
    if (saturation < 0) {
        hue += 180;
        saturation = std::fabs(saturation);
    }
    if (hue >= 360)
        hue -= 360;
    return { hue, saturation * 100, lightness * 100 };
}

Vec3 srgbFromHsl(const Vec3 &hsl)
{
    const double hue = normalizedHue(hsl[0]);
    const double saturation = hsl[1] / 100;
    const double lightness = hsl[2] / 100;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({ k - 3, 9 - k, 1.0 }));
    };
    return { channel(0), channel(8), channel(4) };
}

Vec3 hwbFromSrgb(const Vec3 &rgb)
{
    const double white = std::min({ rgb[0], rgb[1], rgb[2] });
    const double max = std::max({ rgb[0], rgb[1], rgb[2] });
    const double black = 1 - max;
    // Whiteness and blackness that fill the whole range leave a grey. The
    // hue is the hexagon's as it is: hsl's turn by 180 degrees for a negative
    // saturation would not come back through srgbFromHwb.
    const double hue = white + black >= 1 - 1.0 / 100000 ? noHue : hexagonHue(rgb, max, max - white);
    return { hue, white * 100, black * 100 };
}

Vec3 srgbFromHwb(const Vec3 &hwb)
{
    const double white = hwb[1] / 100;
    const double black = hwb[2] / 100;
    if (white + black >= 1) {
        const double grey = white / (white + black);
        return { grey, grey, grey };
    }
    Vec3 rgb = srgbFromHsl({ hwb[0], 100, 50 });
    for (double &channel : rgb)
        channel = channel * (1 - white - black) + white;
    return rgb;
}

Vec3 hsvFromSrgb(const Vec3 &rgb)
{
    const double max = std::max({ rgb[0], rgb[1], rgb[2] });
    const double min = std::min({ rgb[0], rgb[1], rgb[2] });
    const double spread = max - min;
    const double hue = spread != 0 ? hexagonHue(rgb, max, spread) : noHue;
    const double saturation = max == 0 ? 0 : spread / max;
    return { hue, saturation * 100, max * 100 };
}

Vec3 srgbFromHsv(const Vec3 &hsv)
{
    const double hue = normalizedHue(hsv[0]);
    const double saturation = hsv[1] / 100;
    const double value = hsv[2] / 100;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 60, 6.0);
        return value - value * saturation * std::max(0.0, std::min({ k, 4 - k, 1.0 }));
    };
    return { channel(5), channel(3), channel(1) };
}

} // namespace huelark::colorspace
