#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace huelark::colorspace {

// The spaces a color can be read in and written out in: the CSS Color 4
// spaces, plus HSV and a naive device CMYK (not color-managed: the plain
// 1 - RGB formula, not any printer's profile).
enum class Space {
    srgb,
    srgbLinear,
    displayP3,
    a98Rgb,
    prophotoRgb,
    rec2020,
    xyzD65,
    xyzD50,
    lab,
    lch,
    oklab,
    oklch,
    hsl,
    hwb,
    hsv,
    cmyk,
};

inline constexpr std::array allSpaces = {
    Space::srgb,
    Space::srgbLinear,
    Space::displayP3,
    Space::a98Rgb,
    Space::prophotoRgb,
    Space::rec2020,
    Space::xyzD65,
    Space::xyzD50,
    Space::lab,
    Space::lch,
    Space::oklab,
    Space::oklch,
    Space::hsl,
    Space::hwb,
    Space::hsv,
    Space::cmyk,
};

// "srgb", "srgb-linear", "display-p3", "a98-rgb", "prophoto-rgb", "rec2020",
// "xyz-d65", "xyz-d50", "lab", "lch", "oklab", "oklch", "hsl", "hwb", "hsv",
// "cmyk": the names color() uses, where it has the space.
std::string_view spaceName(Space space);
// The space of one of the names above, exactly as written there.
std::optional<Space> spaceFromName(std::string_view name);

// 4 for cmyk, 3 for every other space.
int coordinateCount(Space space);
// Which coordinate is a hue angle in degrees, if any.
std::optional<int> hueIndex(Space space);
// An RGB space with a gamut: its coordinates inside 0..1 are its gamut.
bool isBoundedRgb(Space space);

} // namespace huelark::colorspace
