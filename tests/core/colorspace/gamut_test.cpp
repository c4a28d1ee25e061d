// Gamut tests and CSS gamut mapping at their edges; the agreement test holds
// the mapping to the reference on 150,000 colors.
#include "core/colorspace/conversion.h"
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/gamut.h"

#include <gtest/gtest.h>

#include <limits>

namespace huelark::colorspace {
namespace {

SpaceColor srgb(double r, double g, double b, double alpha = 1)
{
    return { Space::srgb, { r, g, b, 0 }, alpha };
}

TEST(Gamut, CountsTheLastBitsOfARoundTripAsInside)
{
    // The tolerance at both ends lies between 0.00007 and 0.00008, and these three lines pin it:
    // 1.00007 and -0.00007 count as inside, 1.00008 and -0.00008 do not.
    EXPECT_TRUE(inGamut(srgb(1.00007, 0.5, -0.00007), Space::srgb));
    EXPECT_FALSE(inGamut(srgb(1.00008, 0.5, 0.5), Space::srgb));
    EXPECT_FALSE(inGamut(srgb(0.5, -0.00008, 0.5), Space::srgb));
    const SpaceColor p3Red = parseCssColor("color(display-p3 1 0 0)");
    EXPECT_FALSE(inGamut(p3Red, Space::srgb));
    EXPECT_TRUE(inGamut(p3Red, Space::displayP3));
    EXPECT_TRUE(inGamut(srgb(1, 0, 0), Space::displayP3));
    EXPECT_FALSE(inGamut(parseCssColor("color(rec2020 0 1 0)"), Space::displayP3));
    // Every sRGB color converted anywhere and back is still inside.
    for (const Space space : allSpaces) {
        // Magenta has each channel at 0 or 1, so a last-bit error in the wrong direction leaves
        // the strict range, and only the tolerance of inGamut still accepts it.
        const SpaceColor corner = convertColor(convertColor(srgb(1, 0, 1), space), Space::srgb);
        EXPECT_TRUE(inGamut(corner, Space::srgb)) << spaceName(space);
    }
}

TEST(Gamut, MappingKeepsColorsInsideAndEndsAtWhiteAndBlack)
{
    const SpaceColor inside = srgb(0.2, 0.4, 0.6, 0.5);
    const SpaceColor kept = mapToGamut(inside, Space::srgb);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(kept.coords[i], inside.coords[i], 1e-14);
    EXPECT_EQ(kept.alpha, 0.5);
    // A lightness above 1 ends at white despite the chroma of 0.3, with channels of exactly 1 and
    // the alpha passed through.
    const SpaceColor white = mapToGamut({ Space::oklch, { 1.2, 0.3, 40, 0 }, 0.25 }, Space::srgb);
    EXPECT_EQ(white.coords, (std::array<double, 4> { 1, 1, 1, 0 }));
    EXPECT_EQ(white.alpha, 0.25);
    EXPECT_EQ(argbFromColor({ Space::oklch, { 0, 0.3, 40, 0 }, 1 }), 0xFF000000U);
    EXPECT_EQ(argbFromColor(parseCssColor("lab(100 0 0)")), 0xFFFFFFFFU);
    // Coordinates whose conversion overflows to infinities and NaN.
    EXPECT_EQ(argbFromColor(parseCssColor("color(display-p3 1e200 1e18 0)")), 0xFF000000U);
    // Only the alpha byte is compared, since the shift drops the color channels: 0.5 * 255 = 127.5
    // rounds up to 128, 0x80.
    EXPECT_EQ(argbFromColor(parseCssColor("color(xyz 1e300 -1e300 1e300 / 0.5)")) >> 24, 0x80U);
    // An infinite chroma: the search used to halve infinity for ever.
    const SpaceColor endless = mapToGamut(
        { Space::oklch, { 0.6, std::numeric_limits<double>::infinity(), 90, 0 }, 1 }, Space::srgb);
    EXPECT_TRUE(inGamut(endless, Space::srgb));
}

TEST(Gamut, MappingReducesChromaAtTheSameLightnessAndHue)
{
    for (const char *text : { "color(display-p3 1 0 0)", "color(rec2020 0 1 0)", "oklch(0.7 0.35 150)",
             "color(prophoto-rgb 0.2 0.3 1)", "lab(60 -120 80)" }) {
        SCOPED_TRACE(text);
        const SpaceColor wide = parseCssColor(text);
        const SpaceColor mapped = mapToGamut(wide, Space::srgb);
        ASSERT_EQ(mapped.space, Space::srgb);
        for (std::size_t i = 0; i < 3; ++i) {
            // No tolerance here: a mapped color must lie in 0 to 1 exactly, while inGamut would
            // still let 1.00007 pass.
            EXPECT_GE(mapped.coords[i], 0);
            EXPECT_LE(mapped.coords[i], 1);
        }
        const SpaceColor before = convertColor(wide, Space::oklch);
        const SpaceColor after = convertColor(mapped, Space::oklch);
        EXPECT_LT(after.coords[1], before.coords[1]);
        // The clipped end of the search lies within a JND of the search's color.
        EXPECT_NEAR(after.coords[0], before.coords[0], 0.02);
        // Hue in degrees, compared without wrapping at 360. That suits colors whose hue stays away
        // from 0; a shift from 359.9 to 0.1 would count as 359.8.
        EXPECT_NEAR(after.coords[2], before.coords[2], 5);
    }
    const SpaceColor p3 = mapToGamut(parseCssColor("color(rec2020 0 1 0)"), Space::displayP3);
    EXPECT_EQ(p3.space, Space::displayP3);
    EXPECT_TRUE(inGamut(p3, Space::displayP3));
}

TEST(Gamut, MaxChromaIsWhereTheGamutEnds)
{
    for (const double hue : { 0.0, 29.2, 142.5, 264.1 }) {
        const double limit = maxChromaInGamut(0.6, hue, Space::srgb);
        // The limit itself is still inside and 2e-6 more is already outside, so the answer lies
        // within 2e-6 of the edge that inGamut draws, its tolerance included.
        EXPECT_TRUE(inGamut({ Space::oklch, { 0.6, limit, hue, 0 }, 1 }, Space::srgb)) << hue;
        EXPECT_FALSE(inGamut({ Space::oklch, { 0.6, limit + 2e-6, hue, 0 }, 1 }, Space::srgb)) << hue;
        EXPECT_GT(maxChromaInGamut(0.6, hue, Space::displayP3), limit) << hue;
    }
    // sRGB red is the most chromatic sRGB color at its lightness and hue.
    EXPECT_NEAR(maxChromaInGamut(0.627955, 29.2339, Space::srgb), 0.257683, 1e-4);
    // Above lightness 1 not even a grey fits, so there is no chroma to give and the answer is
    // exactly 0.
    EXPECT_EQ(maxChromaInGamut(1.2, 0, Space::srgb), 0);
}

TEST(Gamut, ArgbRoundsChannelsAndAlpha)
{
    EXPECT_EQ(argbFromColor(srgb(30 / 255.0, 136 / 255.0, 229 / 255.0)), 0xFF1E88E5U);
    // Alpha is rounded like the channels: 0.5 gives 128, 0x80, in both places, and 0.25 * 255 =
    // 63.75 gives 64, 0x40.
    EXPECT_EQ(argbFromColor(srgb(0.5, 0.25, 1, 0.5)), 0x808040FFU); // 127.5 and 63.75 round up
    EXPECT_EQ(argbFromColor(srgb(0, 0, 0, 0)), 0x00000000U);
    EXPECT_EQ(argbFromColor(parseCssColor("hsl(90 0% 50%)")), 0xFF808080U) << "no trip through OKLCH";
    EXPECT_EQ(colorFromArgb(0x801E88E5).alpha, 128 / 255.0);
    // 128 / 255 times 255 comes back to 128, so a color read from eight bits per channel and
    // written again is unchanged.
    EXPECT_EQ(argbFromColor(colorFromArgb(0x801E88E5)), 0x801E88E5U);
}

} // namespace
} // namespace huelark::colorspace
