/*
 * Converts colors between spaces by walking a tree whose root is xyz-d65. convertColor lists both
 * spaces' ancestors with chainOf, finds the nearest shared one, then applies toBase for each step
 * up to it and fromBase for each step down to the target. For a given space, baseOf, toBase and
 * fromBase must therefore agree on the same base. Coordinates travel as four doubles, of which the
 * fourth carries a value only for cmyk, and alpha passes through unchanged.
 */
#include "core/colorspace/conversion.h"

#include "core/colorspace/css_matrices.h"
#include "core/colorspace/cube_root.h"
#include "core/colorspace/hue_spaces.h"
#include "core/colorspace/oklab_model.h"
#include "core/colorspace/polar_coordinates.h"
#include "core/colorspace/transfer_functions.h"

#include <algorithm>
#include <optional>

namespace huelark::colorspace {
namespace {

using Coords = std::array<double, 4>;

// Each space is converted through its base, up to xyz-d65 at the root: the
// shortest path between two spaces goes up to their nearest common base and
// down again, so that, say, sRGB to HSL never passes through XYZ.
std::optional<Space> baseOf(Space space)
{
    switch (space) {
    case Space::srgb:
        return Space::srgbLinear;
    case Space::srgbLinear:
    case Space::displayP3:
    case Space::a98Rgb:
    case Space::rec2020:
    case Space::xyzD50:
    case Space::oklab:
        return Space::xyzD65;
    // These two hang below xyz-d50, so converting between them needs no change of white point.
    case Space::prophotoRgb:
    case Space::lab:
        return Space::xyzD50;
    case Space::xyzD65:
        return std::nullopt;
    case Space::lch:
        return Space::lab;
    case Space::oklch:
        return Space::oklab;
    case Space::hsl:
    case Space::hwb:
    case Space::hsv:
    case Space::cmyk:
        return Space::srgb;
    }
    return std::nullopt;
}

Vec3 first3(const Coords &c)
{
    return { c[0], c[1], c[2] };
}

Coords widened(const Vec3 &v)
{
    return { v[0], v[1], v[2], 0 };
}

template<typename Transfer> Coords transferred(const Coords &c, Transfer transfer)
{
    return { transfer(c[0]), transfer(c[1]), transfer(c[2]), 0 };
}

constexpr double labEpsilon = 216.0 / 24389;
constexpr double labKappa = 24389.0 / 27;

Vec3 labFromXyzD50(const Vec3 &xyz)
{
    // Dividing by the white makes white itself f = 1 three times, which gives L 100, a 0, b 0.
    Vec3 f {};
    for (int i = 0; i < 3; ++i) {
        const double relative = xyz[i] / matrices::whiteD50[i];
        f[i] = relative > labEpsilon ? cubeRoot(relative) : (labKappa * relative + 16) / 116;
    }
    return { 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2]) };
}

Vec3 xyzD50FromLab(const Vec3 &lab)
{
    // Solves labFromXyzD50's last line backwards: L alone gives f1, then a and b give the other
    // two as offsets from it.
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const double cube0 = f0 * f0 * f0;
    const double cube2 = f2 * f2 * f2;
    // The middle entry picks its piece by L, since labKappa * labEpsilon is 8: L 50 takes the
    // cube, about 0.184, and L 4 takes 4 / labKappa, about 0.0044.
    const Vec3 relative = {
        cube0 > labEpsilon ? cube0 : (116 * f0 - 16) / labKappa,
        lab[0] > labKappa * labEpsilon ? f1 * f1 * f1 : lab[0] / labKappa,
        cube2 > labEpsilon ? cube2 : (116 * f2 - 16) / labKappa,
    };
    return { relative[0] * matrices::whiteD50[0], relative[1] * matrices::whiteD50[1],
        relative[2] * matrices::whiteD50[2] };
}

// Naive device CMYK: black is what the brightest channel leaves, the inks
// cover the rest. Black gives 0 0 0 100.
Coords cmykFromSrgb(const Coords &rgb)
{
    const double black = 1 - std::max({ rgb[0], rgb[1], rgb[2] });
    // Returning here avoids dividing by 1 - black when it is 0; it also catches colors whose
    // channels are all zero or negative.
    if (black >= 1)
        return { 0, 0, 0, 100 };
    const auto ink = [black](double channel) { return (1 - channel - black) / (1 - black) * 100; };
    // For example, 0.5 0.25 0 has black 0.5 and becomes 0 50 100 50.
    return { ink(rgb[0]), ink(rgb[1]), ink(rgb[2]), black * 100 };
}

Coords srgbFromCmyk(const Coords &cmyk)
{
    const double black = cmyk[3] / 100;
    const auto channel = [black](double ink) { return (1 - ink / 100) * (1 - black); };
    return { channel(cmyk[0]), channel(cmyk[1]), channel(cmyk[2]), 0 };
}

Coords toBase(Space space, const Coords &c)
{
    using namespace transfer;
    // Encoded RGB spaces lose their transfer curve before the matrix, which holds only for linear
    // light; fromBase runs the same two steps in reverse order.
    switch (space) {
    case Space::srgb:
        return transferred(c, srgbToLinear);
    case Space::srgbLinear:
        return widened(multiply(first3(c), matrices::linearSrgbToXyz));
    case Space::displayP3:
        return widened(multiply(first3(transferred(c, srgbToLinear)), matrices::linearP3ToXyz));
    case Space::a98Rgb:
        return widened(multiply(first3(transferred(c, a98ToLinear)), matrices::linearA98ToXyz));
    case Space::rec2020:
        return widened(multiply(first3(transferred(c, rec2020ToLinear)), matrices::linearRec2020ToXyz));
    case Space::prophotoRgb:
        return widened(multiply(first3(transferred(c, prophotoToLinear)), matrices::linearProphotoToXyzD50));
    case Space::xyzD50:
        return widened(multiply(first3(c), matrices::xyzD50ToD65));
    // The root has no base, and convertColor never steps up from it; the case only completes the
    // switch.
    case Space::xyzD65:
        return c;
    case Space::lab:
        return widened(xyzD50FromLab(first3(c)));
    case Space::oklab:
        return widened(xyzD65FromOklab(first3(c)));
    case Space::lch:
    case Space::oklch:
        return widened(rectangularFromPolar(first3(c)));
    case Space::hsl:
        return widened(srgbFromHsl(first3(c)));
    case Space::hwb:
        return widened(srgbFromHwb(first3(c)));
    case Space::hsv:
        return widened(srgbFromHsv(first3(c)));
    case Space::cmyk:
        return srgbFromCmyk(c);
    }
    return c;
}

Coords fromBase(Space space, const Coords &c)
{
    using namespace transfer;
    switch (space) {
    case Space::srgb:
        return transferred(c, linearToSrgb);
    case Space::srgbLinear:
        return widened(multiply(first3(c), matrices::xyzToLinearSrgb));
    case Space::displayP3:
        return transferred(widened(multiply(first3(c), matrices::xyzToLinearP3)), linearToSrgb);
    case Space::a98Rgb:
        return transferred(widened(multiply(first3(c), matrices::xyzToLinearA98)), linearToA98);
    case Space::rec2020:
        return transferred(widened(multiply(first3(c), matrices::xyzToLinearRec2020)), linearToRec2020);
    case Space::prophotoRgb:
        return transferred(widened(multiply(first3(c), matrices::xyzD50ToLinearProphoto)), linearToProphoto);
    case Space::xyzD50:
        return widened(multiply(first3(c), matrices::xyzD65ToD50));
    case Space::xyzD65:
        return c;
    case Space::lab:
        return widened(labFromXyzD50(first3(c)));
    case Space::oklab:
        return widened(oklabFromXyzD65(first3(c)));
    case Space::lch:
        return widened(polarFromRectangular(first3(c), lchPowerlessChroma));
    case Space::oklch:
        return widened(polarFromRectangular(first3(c), oklchPowerlessChroma));
    case Space::hsl:
        return widened(hslFromSrgb(first3(c)));
    case Space::hwb:
        return widened(hwbFromSrgb(first3(c)));
    case Space::hsv:
        return widened(hsvFromSrgb(first3(c)));
    case Space::cmyk:
        return cmykFromSrgb(c);
    }
    return c;
}

// space, its base, the base's base, ..., xyz-d65.
std::array<Space, 6> chainOf(Space space, int &length)
{
    // The longest chains have four entries, such as lch, lab, xyz-d50, xyz-d65. Slots past length
    // hold the zero enumerator, srgb, so a reader that ignores length would find a false match.
    std::array<Space, 6> chain {};
    length = 0;
    for (std::optional<Space> s = space; s; s = baseOf(*s))
        chain[std::size_t(length++)] = *s;
    return chain;
}

} // namespace

SpaceColor convertColor(const SpaceColor &color, Space to)
{
    // Returning the color untouched also keeps its missing coordinates, which a real conversion
    // turns into 0.
    if (color.space == to)
        return color;
    Coords coords = color.coords;
    for (double &c : coords) {
        if (isMissing(c))
            c = 0;
    }
    int upLength = 0;
    int downLength = 0;
    const auto up = chainOf(color.space, upLength);
    const auto down = chainOf(to, downLength);
    int common = 0;
    int commonInDown = 0;
    // The loop needs no bound because both chains end in xyz-d65. From hsl to oklch it stops
    // there, with common 3 and commonInDown 2; from hsl to cmyk it stops at srgb, with both at 1.
    for (;; ++common) {
        const auto *found = std::find(down.begin(), down.begin() + downLength, up[std::size_t(common)]);
        if (found != down.begin() + downLength) {
            commonInDown = int(found - down.begin());
            break;
        }
    }
    // Step i leaves coords in up[i + 1], so the loop ends in the shared space; if that is the
    // source itself, nothing runs.
    for (int i = 0; i < common; ++i)
        coords = toBase(up[std::size_t(i)], coords);
    // coords are already in down[commonInDown], so the descent starts one entry below it and ends
    // at index 0, the target.
    for (int i = commonInDown - 1; i >= 0; --i)
        coords = fromBase(down[std::size_t(i)], coords);
    return { to, coords, color.alpha };
}

SpaceColor convertForDisplay(const SpaceColor &color, Space to)
{
    SpaceColor shown = convertColor(color, to);
    const auto hue = hueIndex(to);
    for (int i = 0; i < coordinateCount(to); ++i) {
        double &c = shown.coords[std::size_t(i)];
        // A missing hue stays missing while other missing coordinates become 0. Both can reach
        // this point, because convertColor returns a color already in the target space as it is.
        if (hue && i == *hue)
            c = isMissing(c) ? c : normalizedHue(c);
        else if (isMissing(c))
            c = 0;
    }
    return shown;
}

SpaceColor colorFromArgb(Argb argb)
{
    // The channels stay encoded and unrounded: 0xFF800000 gives red 128/255, about 0.502, and
    // alpha 1.
    return { Space::srgb,
        { redFromArgb(argb) / 255.0, greenFromArgb(argb) / 255.0, blueFromArgb(argb) / 255.0, 0 },
        alphaFromArgb(argb) / 255.0 };
}

} // namespace huelark::colorspace
