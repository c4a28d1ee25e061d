#include "core/contrast/nearest_passing.h"

#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/contrast/composite.h"
#include "core/contrast/pair_contrast.h"

#include "argb_matcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace huelark {
namespace {

// The rule checked over all 101 tones: the passing candidate nearest the
// color's own tone, ties to the one further from the other side's tone.
template<typename Passes> std::optional<Argb> exhaustive(Argb color, double awayFrom, Passes passes)
{
    const Hct hct = hctFromArgb(color);
    std::optional<Argb> best;
    double bestDistance = 0.0;
    double bestAway = 0.0;
    for (int tone = 0; tone <= 100; ++tone) {
        const Argb candidate = solveHct(hct.hue, hct.chroma, tone);
        if (!passes(candidate))
            continue;
        const double distance = std::abs(tone - hct.tone);
        const double away = std::abs(tone - awayFrom);
        if (!best || distance < bestDistance || (distance == bestDistance && away > bestAway)) {
            best = candidate;
            bestDistance = distance;
            bestAway = away;
        }
    }
    return best;
}

std::string describe(Argb text, Argb background, ContrastTarget target)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%08X on %08X for %s", unsigned(text), unsigned(background),
        std::string(contrastTargetName(target)).c_str());
    return buffer;
}

constexpr Argb kColors[]
    = { 0xFF000000, 0xFFFFFFFF, 0xFF777777, 0xFF808080, 0xFF2196F3, 0xFFF44336, 0xFF4CAF50, 0xFFFFEB3B,
          0xFF6750A4, 0xFF1E88E5, 0xFF00FFFF, 0xFFFF00FF, 0xFF3A2B1C, 0xFFE0F2F1, 0x80000000, 0x40F44336 };

// Either side of every pair of kColors for every target, against all 101
// tones: the text keeps its distance from the background's tone, the
// background from the tone of the text as seen over it.
TEST(NearestPassing, EachSideIsTheNearestPassingToneOfAll101)
{
    int none = 0;
    for (const Argb text : kColors)
        for (const Argb background : kColors) {
            const Argb opaque = background | 0xFF000000u;
            const Argb seen = compositeOver(text, opaque);
            for (const ContrastTarget target : allContrastTargets) {
                SCOPED_TRACE(describe(text, opaque, target));
                const auto textPasses = [&](Argb c) { return measurePair(c, opaque).reaches(target); };
                const auto backgroundPasses = [&](Argb c) { return measurePair(text, c).reaches(target); };
                const struct {
                    std::optional<Argb> found;
                    std::optional<Argb> expected;
                } sides[] = {
                    { nearestPassingText(text, opaque, target),
                        exhaustive(seen, hctFromArgb(opaque).tone, textPasses) },
                    { nearestPassingBackground(text, opaque, target),
                        exhaustive(opaque, hctFromArgb(seen).tone, backgroundPasses) },
                };
                for (const auto &side : sides) {
                    ASSERT_EQ(side.found.has_value(), side.expected.has_value());
                    if (side.found) {
                        EXPECT_THAT(*side.found, argbEq(*side.expected));
                    }
                }
                none += sides[0].found ? 0 : 1;
            }
        }
    EXPECT_GT(none, 10); // mid greys cannot reach 7:1 or Lc 90 with anything
}

TEST(NearestPassing, KnownAnswers)
{
    // #777 reaches 4.48:1 on white: one tone darker passes AA.
    const auto aa = nearestPassingText(0xFF777777, 0xFFFFFFFF, ContrastTarget::Aa);
    ASSERT_TRUE(aa.has_value());
    EXPECT_GE(measurePair(*aa, 0xFFFFFFFF).wcagRatio, 4.5);
    EXPECT_LT(hctFromArgb(*aa).tone, hctFromArgb(0xFF777777).tone);
    EXPECT_GT(hctFromArgb(*aa).tone, hctFromArgb(0xFF777777).tone - 2.0);
    // Nothing on mid grey reaches 7:1.
    EXPECT_FALSE(nearestPassingText(0xFF2196F3, 0xFF777777, ContrastTarget::Aaa).has_value());
    EXPECT_FALSE(nearestPassingBackground(0xFF777777, 0xFF2196F3, ContrastTarget::Aaa).has_value());
    // A passing pair still gets its nearest whole tone: black stays black.
    EXPECT_THAT(*nearestPassingText(0xFF000000, 0xFFFFFFFF, ContrastTarget::Aaa), argbEq(0xFF000000));
    // The answer is opaque even for translucent text.
    EXPECT_TRUE(isOpaque(*nearestPassingText(0x80000000, 0xFFFFFFFF, ContrastTarget::Aa)));
}

TEST(ContrastTarget, NamesAndInclusiveThresholds)
{
    for (const ContrastTarget target : allContrastTargets)
        EXPECT_EQ(contrastTargetFromName(contrastTargetName(target)), target);
    EXPECT_FALSE(contrastTargetFromName("AA").has_value());
    EXPECT_FALSE(contrastTargetFromName("").has_value());
    const struct {
        ContrastTarget target;
        double wcag;
        double lc;
        bool reaches;
    } cases[] = {
        { ContrastTarget::Aa, 4.5, 0, true },
        { ContrastTarget::Aa, 4.4999999, 100, false },
        { ContrastTarget::Aaa, 7.0, 0, true },
        { ContrastTarget::Aaa, 6.99, 0, false },
        { ContrastTarget::Large, 3.0, 0, true },
        { ContrastTarget::Ui, 2.99, 0, false },
        { ContrastTarget::Lc45, 1.0, -45.0, true },
        { ContrastTarget::Lc60, 21.0, 59.99, false },
        { ContrastTarget::Lc75, 1.0, 75.0, true },
        { ContrastTarget::Lc90, 1.0, -89.9, false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(reachesTarget(c.target, c.wcag, c.lc), c.reaches)
            << contrastTargetName(c.target) << ' ' << c.wcag << ' ' << c.lc;
}

} // namespace
} // namespace huelark
