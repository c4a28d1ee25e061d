/*
 * Compares palette tones with recorded colors and with the HCT solver called directly. Each
 * reference line names a seed, one of four palettes and 101 tones; the test derives the palette's
 * hue and chroma from the seed, confirms both, then checks two routes to every tone. The other
 * tests cover a repeated tone, a negative hue and refused arguments.
 */
#include "core/cam/cam_error.h"
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/cam/hct_solver_detail.h"
#include "core/cam/tonal_palette.h"

#include "argb_matcher.h"
#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace huelark {
namespace {

// The four palettes a seed's HCT (H, C) spans, built from our own HCT so the
// whole path from seed to tone is checked.
TEST(TonalPaletteTest, SourcePalettesMatchReferenceVectors)
{
    const auto lines = readJsonLines("palette_tones.jsonl");
    ASSERT_GE(lines.size(), 1200u);
    for (const auto &line : lines) {
        const Hct hct = hctFromArgb(argbFromHex8(line["argb"]));
        const std::map<std::string, std::pair<double, double>> sources = {
            { "primary", { hct.hue, hct.chroma } },
            { "secondary", { hct.hue, hct.chroma / 3 } },
            { "tertiary", { hct.hue + 60, hct.chroma / 2 } },
            { "neutral", { hct.hue, hct.chroma / 12 } },
        };
        // at() throws on a palette name that is not in the map, so an unknown name fails the test.
        const auto [hue, chroma] = sources.at(line["palette"]);
        SCOPED_TRACE(line["argb"].get<std::string>() + " " + line["palette"].get<std::string>());
        // The hue is compared unwrapped: a seed hue of 330 gives a tertiary hue of 390, and the
        // reference must hold 390 too, not 30.
        ASSERT_NEAR(hue, line["hue"].get<double>(), 1e-9);
        ASSERT_NEAR(chroma, line["chroma"].get<double>(), 1e-9);
        TonalPalette palette(hue, chroma);
        const auto &tones = line["tones"];
        ASSERT_EQ(tones.size(), 101u);
        for (int tone = 0; tone <= 100; ++tone) {
            const Argb expected = argbFromHex8(tones[tone]);
            EXPECT_THAT(palette.tone(tone), argbEq(expected)) << "tone " << tone;
            EXPECT_THAT(detail::solveHctExactly(hue, chroma, tone), argbEq(expected))
                << "exact, tone " << tone;
        }
    }
}

TEST(TonalPaletteTest, RemembersAnswersAndKeepsItsInputs)
{
    TonalPalette palette(-30.0, 48.0);
    EXPECT_EQ(palette.hue(), -30.0);
    EXPECT_EQ(palette.chroma(), 48.0);
    // 37 is asked for twice to repeat an answered tone. The solver gets 330, the same angle as
    // -30.
    for (int tone : { 0, 37, 100, 37 })
        EXPECT_THAT(palette.tone(tone), argbEq(solveHct(330.0, 48.0, tone))) << tone;
}

TEST(TonalPaletteTest, RejectsToneOutsideRangeAndNonFiniteInputs)
{
    TonalPalette palette(10.0, 20.0);
    EXPECT_THROW(palette.tone(-1), CamError);
    EXPECT_THROW(palette.tone(101), CamError);
    EXPECT_THROW(TonalPalette(std::numeric_limits<double>::infinity(), 1.0), CamError);
}

} // namespace
} // namespace huelark
