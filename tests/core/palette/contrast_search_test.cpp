/*
 * Compares findSufficientContrastPair with a plain scan of all 101 tones, which serves as the
 * definition of the right answer. A color qualifies at a ratio of 7 or more, and the qualifying
 * tone nearest the target wins; if there is none, the highest ratio does. Separate tests cover
 * ties, the fallback and the luminance bounds given for each tone.
 */
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/cam/tonal_palette.h"
#include "core/color/contrast.h"
#include "core/color/luminance.h"
#include "core/palette/contrast_search.h"
#include "core/palette/tone_luminance_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace huelark {
namespace {

// Every tone in increasing order, exactly as the search is defined.
ContrastMatch scanAllTones(Argb background, TonalPalette &palette, double target)
{
    Argb nearest = 0x00000000;
    double nearestRatio = 0.0;
    // Doubles as the mark for "none found" and as a limit on distance. A target of 200.9 can still
    // take tone 100, at 100.9, but 250 is at least 150 away from every tone and gives the highest
    // ratio, as does NaN, whose comparisons are all false.
    double nearestDistance = 101.0;
    ContrastMatch highest { 0x00000000, 0.0 };
    for (int tone = 0; tone <= 100; ++tone) {
        const Argb c = palette.tone(tone);
        const double r = contrastRatio(background, c);
        // Strict comparisons, here and for the distance, leave a tie with the lower tone, since
        // tones are visited upwards.
        if (r > highest.ratio)
            highest = { c, r };
        if (r >= 7.0 && std::abs(tone - target) < nearestDistance) {
            nearest = c;
            nearestRatio = r;
            nearestDistance = std::abs(tone - target);
        }
    }
    return nearestDistance == 101.0 ? highest : ContrastMatch { nearest, nearestRatio };
}

TEST(ToneLuminanceRange, HoldsEverySolvedColor)
{
    // Runs past what sRGB can show, so that colors whose chroma the solver has to reduce are
    // checked too.
    const double chromas[] = { 0.0, 1.0, 3.0, 8.0, 16.0, 30.0, 48.0, 70.0, 100.0, 130.0, 200.0 };
    for (int tone = 0; tone <= 100; ++tone) {
        const LuminanceRange range = toneLuminanceRange(tone);
        for (double hue = 0.0; hue < 360.0; hue += 1.25) {
            for (double chroma : chromas) {
                const double l = relativeLuminance(solveHct(hue, chroma, tone));
                ASSERT_GE(l, range.low) << hue << " " << chroma << " " << tone;
                ASSERT_LE(l, range.high) << hue << " " << chroma << " " << tone;
            }
        }
    }
}

TEST(ContrastSearch, EqualDistanceGoesToTheLowerTone)
{
    // Against white, tones 30 and 31 of a grey palette both pass 7:1.
    TonalPalette grey(0.0, 0.0);
    EXPECT_EQ(findSufficientContrastPair(0xFFFFFFFF, grey, 30.5).fg, grey.tone(30));
    // The next double above 30.5 is enough to tip the choice to 31.
    EXPECT_EQ(findSufficientContrastPair(0xFFFFFFFF, grey, std::nextafter(30.5, 31.0)).fg, grey.tone(31));
}

TEST(ContrastSearch, MidGreyFallsBackToTheHighestRatio)
{
    // Nothing reaches 7:1 against mid grey; black (4.69) beats white (4.48).
    const Hct blueHct = hctFromArgb(0xFF2196F3);
    TonalPalette blue(blueHct.hue, blueHct.chroma);
    const ContrastMatch match = findSufficientContrastPair(0xFF777777, blue, blueHct.tone);
    EXPECT_EQ(match.fg, 0xFF000000);
    EXPECT_EQ(match.ratio, contrastRatio(0xFF777777, 0xFF000000));
    EXPECT_LT(match.ratio, 7.0);
}

TEST(ContrastSearch, AgreesWithTheFullScan)
{
    // The fixed seed repeats the same cases on each run, so a failure can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<Argb> anyColor;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double chromas[] = { 0.0, 0.5, 2.0, 6.0, 16.0, 36.0, 60.0, 90.0, 120.0 };
    const double oddTargets[] = { -150.0, -0.5, 0.0, 100.0, 100.5, 150.0, 200.9, 250.0,
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() };
    for (int i = 0; i < 3000; ++i) {
        const Argb background = anyColor(random);
        const Hct source = hctFromArgb(anyColor(random));
        // Odd rounds use the chroma of a real color, even ones walk the table: round 12 takes
        // chromas[6], which is 60.
        const double chroma = i % 2 ? source.chroma : chromas[std::size_t(i / 2) % std::size(chromas)];
        double target = source.tone;
        if (i % 5 == 1)
            target = std::floor(unit(random) * 100.0) + 0.5;
        else if (i % 5 == 2)
            target = oddTargets[std::size_t(i / 5) % std::size(oddTargets)];
        // Two palettes, because tone works on a non-const object: nothing the scan leaves in one
        // can help or hide an error in the other.
        TonalPalette scanned(source.hue, chroma);
        TonalPalette searched(source.hue, chroma);
        const ContrastMatch expected = scanAllTones(background, scanned, target);
        const ContrastMatch actual = findSufficientContrastPair(background, searched, target);
        ASSERT_EQ(actual.fg, expected.fg)
            << std::hex << background << std::dec << " " << source.hue << " " << chroma << " " << target;
        // Exact equality is right here, as both sides must take the ratio of the same two colors.
        ASSERT_EQ(actual.ratio, expected.ratio);
    }
}

} // namespace
} // namespace huelark
