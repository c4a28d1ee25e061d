/*
 * Answers questions about a space with switches over the enum. Looking up a name searches
 * allSpaces through spaceName, so both directions share one set of names, and a space left out of
 * that array cannot be found by name.
 */
#include "core/colorspace/color_space.h"

namespace huelark::colorspace {

std::string_view spaceName(Space space)
{
    switch (space) {
    case Space::srgb:
        return "srgb";
    case Space::srgbLinear:
        return "srgb-linear";
    case Space::displayP3:
        return "display-p3";
    case Space::a98Rgb:
        return "a98-rgb";
    case Space::prophotoRgb:
        return "prophoto-rgb";
    case Space::rec2020:
        return "rec2020";
    case Space::xyzD65:
        return "xyz-d65";
    case Space::xyzD50:
        return "xyz-d50";
    case Space::lab:
        return "lab";
    case Space::lch:
        return "lch";
    case Space::oklab:
        return "oklab";
    case Space::oklch:
        return "oklch";
    case Space::hsl:
        return "hsl";
    case Space::hwb:
        return "hwb";
    case Space::hsv:
        return "hsv";
    case Space::cmyk:
        return "cmyk";
    }
    // Reached only for a value that is no enumerator; without a default label, compilers can warn
    // when a new space has no case.
    return {};
}

std::optional<Space> spaceFromName(std::string_view name)
{
    for (const Space space : allSpaces) {
        if (spaceName(space) == name)
            return space;
    }
    return std::nullopt;
}

int coordinateCount(Space space)
{
    return space == Space::cmyk ? 4 : 3;
}

std::optional<int> hueIndex(Space space)
{
    // The polar forms of Lab and OKLab keep hue last, after lightness and chroma; the sRGB-based
    // ones start with it.
    switch (space) {
    case Space::lch:
    case Space::oklch:
        return 2;
    case Space::hsl:
    case Space::hwb:
    case Space::hsv:
        return 0;
    default:
        return std::nullopt;
    }
}

bool isBoundedRgb(Space space)
{
    switch (space) {
    case Space::srgb:
    case Space::srgbLinear:
    case Space::displayP3:
    case Space::a98Rgb:
    case Space::prophotoRgb:
    case Space::rec2020:
        return true;
    // A new RGB space falls in here, as unbounded, until it gets its own case above.
    default:
        return false;
    }
}

} // namespace huelark::colorspace
