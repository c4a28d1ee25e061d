#pragma once

#include "core/color/argb.h"
#include "core/colorspace/space_color.h"

#include <span>

namespace huelark::colorspace {

// How far outside 0..1 a coordinate may lie and still count as inside: the
// last bits of a round trip through XYZ must not push an sRGB color out.
inline constexpr double gamutTolerance = 0.000075;

// Whether the color lies inside the gamut of rgbSpace (isBoundedRgb), to
// within gamutTolerance.
bool inGamut(const SpaceColor &color, Space rgbSpace);

// The distance of two colors in OKLab.
double deltaEOK(const SpaceColor &a, const SpaceColor &b);

// CSS Color 4's gamut mapping into rgbSpace (isBoundedRgb): a color inside
// comes back converted directly and clipped to 0..1; otherwise a binary
// search on OKLCH chroma at the
// color's lightness and hue finds the most chromatic color whose clipped
// form lies within deltaEOK 0.02 of it, and returns that clipped form. A
// lightness of 1 or more gives white, 0 or less (or none, for coordinates
// so large that their conversion overflows) black. The result's
// coordinates lie in 0..1; alpha is kept.
SpaceColor mapToGamut(const SpaceColor &color, Space rgbSpace);

// mapToGamut on many colors: mapped[i] is mapToGamut(colors[i], rgbSpace),
// to the last bit. The chroma searches of OKLCH colors run side by side in
// vector registers (on one thread); the spans have the same size and may be
// the same.
void mapToGamut(std::span<const SpaceColor> colors, Space rgbSpace, std::span<SpaceColor> mapped);

// The largest OKLCH chroma (0..0.5, to 1e-6) at this lightness and hue that
// still lies inside rgbSpace: where a chroma slider's gamut ends. 0 for a
// lightness outside 0..1.
double maxChromaInGamut(double lightness, double hue, Space rgbSpace);

// The 8-bit sRGB color of the color after gamut mapping into sRGB, alpha
// clamped to 0..1; each channel rounded half up.
Argb argbFromColor(const SpaceColor &color);

} // namespace huelark::colorspace
