/*
 * Turns a seed color and a variant into five hue and chroma pairs, choosing no tones. The seed is
 * converted to HCT, and the switch then pairs its hue with fixed chromas, turns the hue by a
 * constant or by a table of ranges, or hands over to a shared helper when the seed's chroma is
 * kept. Only that helper's tertiary needs the temperature functions. Nothing is stored between
 * calls.
 */
#include "core/scheme/scheme_palettes.h"

#include "core/scheme/disliked_colors.h"
#include "core/scheme/js_math.h"
#include "core/scheme/temperature.h"

#include <algorithm>
#include <array>
#include <span>

namespace huelark {
namespace {

// A hue turned by the rotation of its range: rotations[i] applies from
// hues[i] up to (not including) hues[i + 1].
double rotatedHue(double hue, std::span<const double> hues, std::span<const double> rotations)
{
    // The loop ends one entry early because each step also reads the next bound; the closing 360
    // serves only as an upper bound. With the vibrant tables, hue 50 falls in 41..61, so the
    // secondary turns by 15 to 65.
    for (std::size_t i = 0; i + 1 < hues.size(); ++i) {
        if (hues[i] <= hue && hue < hues[i + 1])
            return sanitizedDegrees(hue + rotations[i]);
    }
    // A hue outside the table, 360 itself included, comes back unturned.
    return hue;
}

constexpr std::array<double, 9> kVibrantHues = { 0, 41, 61, 101, 131, 181, 251, 301, 360 };
constexpr std::array<double, 9> kVibrantSecondaryTurns = { 18, 15, 10, 12, 15, 18, 15, 12, 12 };
constexpr std::array<double, 9> kVibrantTertiaryTurns = { 35, 30, 20, 25, 30, 35, 30, 25, 25 };

constexpr std::array<double, 9> kExpressiveHues = { 0, 21, 51, 121, 151, 191, 271, 321, 360 };
constexpr std::array<double, 9> kExpressiveSecondaryTurns = { 45, 95, 45, 20, 45, 90, 45, 45, 45 };
constexpr std::array<double, 9> kExpressiveTertiaryTurns = { 120, 120, 20, 45, 20, 15, 20, 120, 120 };

PaletteSpec specOf(const Hct &color)
{
    return { color.hue, color.chroma };
}

// Fidelity and content keep the seed's chroma; their tertiary differs.
SchemePalettes seedChromaPalettes(const Hct &seed, const Hct &tertiary)
{
    const double hue = seed.hue;
    const double chroma = seed.chroma;
    // The larger of the two secondary chromas wins, and they meet at 64: a seed chroma of 80 gives
    // 48 (not 40), one of 40 gives 20 (not 8), so the result cannot go negative.
    return { { hue, chroma }, { hue, std::max(chroma - 32.0, chroma * 0.5) }, specOf(tertiary),
        { hue, chroma / 8.0 }, { hue, chroma / 8.0 + 4.0 } };
}

} // namespace

SchemePalettes schemePalettes(Argb seedArgb, SchemeVariant variant)
{
    const Hct seed = hctFromArgb(seedArgb);
    const double hue = seed.hue;
    switch (variant) {
    case SchemeVariant::TonalSpot:
        return { { hue, 36.0 }, { hue, 16.0 }, { sanitizedDegrees(hue + 60.0), 24.0 }, { hue, 6.0 },
            { hue, 8.0 } };
    case SchemeVariant::Neutral:
        return { { hue, 12.0 }, { hue, 8.0 }, { hue, 16.0 }, { hue, 2.0 }, { hue, 2.0 } };
    case SchemeVariant::Vibrant:
        // A chroma of 200 is more than sRGB colors reach in HCT, so it asks for the most the hue
        // and tone can show.
        return { { hue, 200.0 }, { rotatedHue(hue, kVibrantHues, kVibrantSecondaryTurns), 24.0 },
            { rotatedHue(hue, kVibrantHues, kVibrantTertiaryTurns), 32.0 }, { hue, 10.0 }, { hue, 12.0 } };
    case SchemeVariant::Expressive:
        return { { sanitizedDegrees(hue + 240.0), 40.0 },
            { rotatedHue(hue, kExpressiveHues, kExpressiveSecondaryTurns), 24.0 },
            { rotatedHue(hue, kExpressiveHues, kExpressiveTertiaryTurns), 32.0 },
            { sanitizedDegrees(hue + 15.0), 8.0 }, { sanitizedDegrees(hue + 15.0), 12.0 } };
    case SchemeVariant::Fidelity:
        return seedChromaPalettes(seed, hctFromArgb(likedArgb(temperatureComplement(seedArgb))));
    case SchemeVariant::Content:
        // With a count of 3 the input is at index 1, so index 2 is its clockwise neighbor, one of
        // six temperature steps away.
        return seedChromaPalettes(seed, hctFromArgb(likedArgb(temperatureAnalogous(seedArgb, 3, 6)[2])));
    case SchemeVariant::Monochrome:
        return { { hue, 0.0 }, { hue, 0.0 }, { hue, 0.0 }, { hue, 0.0 }, { hue, 0.0 } };
    case SchemeVariant::Rainbow:
        return { { hue, 48.0 }, { hue, 16.0 }, { sanitizedDegrees(hue + 60.0), 24.0 }, { hue, 0.0 },
            { hue, 0.0 } };
    case SchemeVariant::FruitSalad:
        return { { sanitizedDegrees(hue - 50.0), 48.0 }, { sanitizedDegrees(hue - 50.0), 36.0 },
            { hue, 36.0 }, { hue, 10.0 }, { hue, 16.0 } };
    }
    // Reached only by a value that is no enumerator; every hue and chroma is then 0.
    return {};
}

} // namespace huelark
