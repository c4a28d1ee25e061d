/*
 * Writes a color as text in the notation that belongs to its space. cssText() picks the function
 * name and the decimals, and a shared writer puts out three coordinates and the alpha, with one
 * formatter rounding and trimming the numbers. srgb alone has two notations, chosen by whether
 * rgb() can hold the channels. cmyk has its own loop because it has four coordinates, each with a
 * percent sign.
 */
#include "core/colorspace/css_serializer.h"

#include <cstdio>

namespace huelark::colorspace {
namespace {

constexpr int unitDecimals = 6;
constexpr int channelDecimals = 2;
constexpr int wideDecimals = 3;

// Rounds first and trims afterwards: 0.50 becomes 0.5, and 30.00 loses its zeros and then its
// point. A tiny negative such as -0.0001 with 3 decimals prints as -0.000, is trimmed to -0 and
// comes out as 0.
std::string fixed(double value, int decimals)
{
    if (isMissing(value))
        return "none";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string alphaPart(double alpha)
{
    return alpha < 1 ? " / " + fixed(alpha, unitDecimals) : "";
}

// opening is the function's name and '(', or "color(space ".
std::string function(const std::string &opening, const SpaceColor &color, const std::array<int, 3> &decimals,
    std::string_view unit = {})
{
    std::string text = opening;
    for (std::size_t i = 0; i < 3; ++i) {
        const double c = color.coords[i];
        // In the notations that pass a unit the first coordinate is the hue, so it gets no sign. A
        // missing coordinate stays a bare none, as in hsl(210 50% none).
        const bool percent = !unit.empty() && i > 0 && !isMissing(c);
        text += (i ? " " : "") + fixed(c, decimals[i]) + (percent ? std::string(unit) : "");
    }
    return text + alphaPart(color.alpha) + ')';
}

// Whether rgb() shows the channels as they are: it would clip what its
// two decimals put outside 0..255.
bool channelsInRange(const SpaceColor &color)
{
    for (std::size_t i = 0; i < 3; ++i) {
        // The limits are half of the last printed decimal: 255.004 prints as 255 and passes, while
        // 255.006 would print as 255.01 and be clipped. A missing channel does not rule out rgb().
        const double channel = color.coords[i] * 255;
        if (!isMissing(channel) && (channel <= -0.005 || channel >= 255.005))
            return false;
    }
    return true;
}

} // namespace

std::string cssText(const SpaceColor &color)
{
    constexpr std::array unit = { unitDecimals, unitDecimals, unitDecimals };
    constexpr std::array wide = { wideDecimals, wideDecimals, wideDecimals };
    switch (color.space) {
    case Space::srgb:
        if (channelsInRange(color)) {
            // The scaling is done on a copy; a missing channel is a NaN and stays one when
            // multiplied.
            SpaceColor channels = color;
            for (std::size_t i = 0; i < 3; ++i)
                channels.coords[i] *= 255;
            return function("rgb(", channels, { channelDecimals, channelDecimals, channelDecimals });
        }
        return function("color(srgb ", color, unit);
    case Space::srgbLinear:
    case Space::displayP3:
    case Space::a98Rgb:
    case Space::prophotoRgb:
    case Space::rec2020:
    case Space::xyzD65:
    case Space::xyzD50:
        return function("color(" + std::string(spaceName(color.space)) + ' ', color, unit);
    case Space::lab:
        return function("lab(", color, wide);
    case Space::lch:
        return function("lch(", color, wide);
    case Space::oklab:
        return function("oklab(", color, unit);
    case Space::oklch:
        return function("oklch(", color, { unitDecimals, unitDecimals, wideDecimals });
    case Space::hsl:
        return function("hsl(", color, wide, "%");
    case Space::hwb:
        return function("hwb(", color, wide, "%");
    case Space::hsv:
        return function("hsv(", color, wide, "%");
    case Space::cmyk: {
        std::string text = "device-cmyk(";
        for (std::size_t i = 0; i < 4; ++i)
            text += (i ? " " : "") + fixed(color.coords[i], wideDecimals)
                + (isMissing(color.coords[i]) ? "" : "%");
        return text + alphaPart(color.alpha) + ')';
    }
    }
    return {};
}

} // namespace huelark::colorspace
