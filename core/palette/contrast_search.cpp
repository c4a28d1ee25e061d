#include "core/palette/contrast_search.h"

#include "core/color/contrast.h"
#include "core/color/luminance.h"
#include "core/palette/tone_luminance_range.h"

#include <algorithm>
#include <cmath>

namespace huelark {
namespace {

constexpr double sufficientRatio = 7.0;
// A distance that no tone is ever accepted at.
constexpr double noDistance = 101.0;

// The highest ratio any color of this tone can have against the background:
// the ratio falls toward the background's luminance, so one end of the range
// holds the maximum.
double ratioCeiling(int tone, double backgroundLuminance)
{
    const LuminanceRange range = toneLuminanceRange(tone);
    return std::max(contrastRatioOfLuminances(range.low, backgroundLuminance),
        contrastRatioOfLuminances(range.high, backgroundLuminance));
}

// Walks tones by distance from the target (the lower tone first on a tie),
// which is the order of preference; the first one reaching 7.0 wins.
bool findNearestSufficient(
    double backgroundLuminance, TonalPalette &palette, double targetTone, ContrastMatch &match)
{
    if (!std::isfinite(targetTone))
        return false;
    int lower = int(std::clamp(std::floor(targetTone), -1.0, 100.0));
    int upper = lower + 1;
    while (lower >= 0 || upper <= 100) {
        const double lowerDistance = lower >= 0 ? std::fabs(lower - targetTone) : HUGE_VAL;
        const double upperDistance = upper <= 100 ? std::fabs(upper - targetTone) : HUGE_VAL;
        const bool takeLower = lowerDistance <= upperDistance;
        const int tone = takeLower ? lower-- : upper++;
        if (!(std::min(lowerDistance, upperDistance) < noDistance))
            return false;
        if (ratioCeiling(tone, backgroundLuminance) < sufficientRatio)
            continue;
        const Argb candidate = palette.tone(tone);
        const double ratio = contrastRatioOfLuminances(backgroundLuminance, relativeLuminance(candidate));
        if (ratio >= sufficientRatio) {
            match = { candidate, ratio };
            return true;
        }
    }
    return false;
}

// Black and white hold the extreme ratios, so after solving tones 0 and 100
// only a tone whose ceiling reaches their better ratio can still be the
// highest (or tie it from below).
ContrastMatch highestRatio(double backgroundLuminance, TonalPalette &palette)
{
    const double floorRatio
        = std::max(contrastRatioOfLuminances(backgroundLuminance, relativeLuminance(palette.tone(0))),
            contrastRatioOfLuminances(backgroundLuminance, relativeLuminance(palette.tone(100))));
    ContrastMatch best { 0x00000000, 0.0 };
    for (int tone = 0; tone <= 100; ++tone) {
        if (tone != 0 && tone != 100 && ratioCeiling(tone, backgroundLuminance) < floorRatio)
            continue;
        const Argb candidate = palette.tone(tone);
        const double ratio = contrastRatioOfLuminances(backgroundLuminance, relativeLuminance(candidate));
        if (ratio > best.ratio)
            best = { candidate, ratio };
    }
    return best;
}

} // namespace

ContrastMatch findSufficientContrastPair(Argb background, TonalPalette &palette, double targetTone)
{
    const double backgroundLuminance = relativeLuminance(background);
    ContrastMatch match {};
    if (findNearestSufficient(backgroundLuminance, palette, targetTone, match))
        return match;
    return highestRatio(backgroundLuminance, palette);
}

} // namespace huelark
