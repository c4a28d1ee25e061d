#include "gamut.h"

#include "conversion.h"

#include <algorithm>
#include <cmath>

namespace huelark::colorspace {
namespace {

// The distance below which two colors look the same.
constexpr double justNoticeableDifference = 0.02;
// How close the search brings chroma before it stops.
constexpr double chromaPrecision = 0.0001;

SpaceColor clipped(const SpaceColor &color, Space rgbSpace)
{
    SpaceColor result = convertColor(color, rgbSpace);
    for (int i = 0; i < 3; ++i)
        result.coords[std::size_t(i)] = std::clamp(result.coords[std::size_t(i)], 0.0, 1.0);
    return result;
}

bool coordinatesInside(const SpaceColor &color)
{
    return std::all_of(color.coords.begin(), color.coords.begin() + 3,
        [](double c) { return c >= -gamutTolerance && c <= 1 + gamutTolerance; });
}

int channelFromFraction(double fraction)
{
    return int(std::floor(std::clamp(fraction, 0.0, 1.0) * 255 + 0.5));
}

} // namespace

bool inGamut(const SpaceColor &color, Space rgbSpace)
{
    return coordinatesInside(convertColor(color, rgbSpace));
}

double deltaEOK(const SpaceColor &a, const SpaceColor &b)
{
    const SpaceColor first = convertColor(a, Space::oklab);
    const SpaceColor second = convertColor(b, Space::oklab);
    const double dl = first.coords[0] - second.coords[0];
    const double da = first.coords[1] - second.coords[1];
    const double db = first.coords[2] - second.coords[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

SpaceColor mapToGamut(const SpaceColor &color, Space rgbSpace)
{
    // Tested before the trip through OKLCH, whose last bits would move a
    // channel of exactly 0.5 off its rounding point.
    if (inGamut(color, rgbSpace))
        return clipped(color, rgbSpace);
    const SpaceColor origin = convertColor(color, Space::oklch);
    if (origin.coords[0] >= 1)
        return { rgbSpace, { 1, 1, 1, 0 }, color.alpha };
    if (origin.coords[0] <= 0)
        return { rgbSpace, { 0, 0, 0, 0 }, color.alpha };
    if (inGamut(origin, rgbSpace))
        return convertColor(origin, rgbSpace);
    SpaceColor current = origin;
    SpaceColor result = clipped(current, rgbSpace);
    if (deltaEOK(result, current) < justNoticeableDifference)
        return result;
    double min = 0;
    double max = origin.coords[1];
    bool minInGamut = true;
    while (max - min > chromaPrecision) {
        const double chroma = (min + max) / 2;
        current.coords[1] = chroma;
        if (minInGamut && inGamut(current, rgbSpace)) {
            min = chroma;
            continue;
        }
        result = clipped(current, rgbSpace);
        const double difference = deltaEOK(result, current);
        if (difference < justNoticeableDifference) {
            if (justNoticeableDifference - difference < chromaPrecision)
                return result;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return result;
}

Argb argbFromColor(const SpaceColor &color)
{
    const SpaceColor srgb = mapToGamut(color, Space::srgb);
    return argbFromChannels(channelFromFraction(color.alpha), channelFromFraction(srgb.coords[0]),
        channelFromFraction(srgb.coords[1]), channelFromFraction(srgb.coords[2]));
}

} // namespace huelark::colorspace
