/*
 * Checks the luminance and contrast functions against exact reference values, with no tolerance
 * for rounding. The luminance of the two colors feeds the ratio, and the ratio feeds the level.
 */
#include "core/color/contrast.h"
#include "core/color/luminance.h"

#include "golden_vectors.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

TEST(Luminance, EveryChannelIsCorrectlyRounded)
{
    // Computed with exact decimal arithmetic by tools/reference/wcag_linear.py.
    const auto exact = readJsonLines("wcag_linear.jsonl");
    // One line for each channel value from 0 to 255; a shorter file would leave some untested.
    ASSERT_EQ(exact.size(), 256u);
    for (const auto &line : exact)
        EXPECT_EQ(linearizedChannel(line.at("channel").get<int>()), line.at("linear").get<double>())
            << line.dump();
}

TEST(Contrast, ExtremesSymmetryAndAlpha)
{
    // Alpha plays no part, so a color against itself at alpha 0x10 gives 1. Black on white gives
    // (1 + 0.05) / (0 + 0.05) = 21, in either order.
    EXPECT_EQ(relativeLuminance(0xFF000000), 0.0);
    EXPECT_EQ(relativeLuminance(0x00FFFFFF), relativeLuminance(0xFFFFFFFF));
    EXPECT_EQ(contrastRatio(0xFF000000, 0xFFFFFFFF), 21.0);
    EXPECT_EQ(contrastRatio(0xFFFFFFFF, 0xFF000000), 21.0);
    EXPECT_EQ(contrastRatio(0xFF2196F3, 0x102196F3), 1.0);
    EXPECT_EQ(contrastRatio(0xFF2196F3, 0xFFF44336), contrastRatio(0xFFF44336, 0xFF2196F3));
    // Only the green channel: 0.7152 of its linear value.
    EXPECT_EQ(relativeLuminance(0xFF00FF00), 0.7152);
}

TEST(Contrast, LevelColorGradesTheUnroundedRatio)
{
    // The limits 7 and 4.5 belong to the better level.
    const struct {
        double ratio;
        Argb level;
    } cases[] = {
        { 21.0, contrastLevelGood },
        { 7.0, contrastLevelGood },
        { 6.999, contrastLevelFair },
        { 4.5, contrastLevelFair },
        { 4.499, contrastLevelPoor }, // written 4.50
        { 4.49, contrastLevelPoor },
        { 1.0, contrastLevelPoor },
    };
    for (const auto &c : cases)
        EXPECT_EQ(contrastLevelColor(c.ratio), c.level) << c.ratio;
}

} // namespace
} // namespace huelark
