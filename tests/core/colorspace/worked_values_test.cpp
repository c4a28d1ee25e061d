// Conversions worked out with 50-digit arithmetic from the current matrices
// (tools/reference/colorspace_worked_values.py), published figures, and
// the spaces with no reference library: hsv and naive cmyk.
#include "core/colorspace/conversion.h"
#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace huelark::colorspace {
namespace {

SpaceColor colorIn(Space space, std::array<double, 4> coords)
{
    return { space, coords, 1 };
}

TEST(ColorSpaceWorkedValues, MatchFiftyDigitArithmetic)
{
    const auto lines = readJsonLines("colorspace_worked_values.jsonl");
    ASSERT_EQ(lines.size(), 70U);
    for (const auto &line : lines) {
        const auto &c = line.at("coords");
        const SpaceColor source
            = colorIn(*spaceFromName(line.at("from").get<std::string>()), { c[0], c[1], c[2], 0 });
        const Space target = *spaceFromName(line.at("to").get<std::string>());
        const SpaceColor converted = convertColor(source, target);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto &expected = line.at("expected").at(i);
            if (expected.is_null()) {
                EXPECT_TRUE(isMissing(converted.coords[i])) << line.dump();
                continue;
            }
            const double value = std::stod(expected.get<std::string>());
            // At an exact 0 the power curves (a98-rgb, rec2020, prophoto-rgb)
            // are vertical: the last bit of a linear 0 becomes 1e-8.
            const double tolerance = std::fabs(value) < 1e-15 ? 1e-7 : 1e-12;
            EXPECT_NEAR(converted.coords[i], value, tolerance) << line.dump() << " coordinate " << i;
        }
    }
}

struct Published {
    Space from;
    std::array<double, 4> coords;
    Space to;
    std::array<double, 4> expected;
    double tolerance;
};

TEST(ColorSpaceWorkedValues, AgreeWithPublishedFigures)
{
    const Published cases[] = {
        // Ottosson's OKLab table (three decimals, from XYZ D65).
        { Space::xyzD65, { 0.950, 1.000, 1.089 }, Space::oklab, { 1.000, 0.000, 0.000 }, 0.0015 },
        { Space::xyzD65, { 1, 0, 0 }, Space::oklab, { 0.450, 1.236, -0.019 }, 0.0015 },
        { Space::xyzD65, { 0, 1, 0 }, Space::oklab, { 0.922, -0.671, 0.263 }, 0.0015 },
        { Space::xyzD65, { 0, 0, 1 }, Space::oklab, { 0.153, -1.415, -0.449 }, 0.0015 },
        // CSS Color 4's examples: sRGB red in OKLCH and in Display P3.
        { Space::srgb, { 1, 0, 0 }, Space::oklch, { 0.62796, 0.25768, 29.2339 }, 0.0001 },
        { Space::srgb, { 1, 0, 0 }, Space::displayP3, { 0.91749, 0.20029, 0.13856 }, 0.00001 },
        // The white points: sRGB white is D65, and D50 after adaptation.
        { Space::srgb, { 1, 1, 1 }, Space::xyzD65, { 0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290 },
            1e-15 },
        { Space::srgb, { 1, 1, 1 }, Space::xyzD50, { 0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585 },
            1e-6 },
        { Space::srgb, { 1, 1, 1 }, Space::lab, { 100, 0, 0 }, 1e-4 },
        { Space::srgb, { 1, 1, 1 }, Space::oklab, { 1, 0, 0 }, 1e-7 },
        // hsl, hwb, hsv and cmyk of #1e88e5 (30 136 229) by hand: 229 - 30 = 199.
        { Space::srgb, { 30 / 255.0, 136 / 255.0, 229 / 255.0 }, Space::hsl,
            { 60 * (4 + (30 - 136) / 199.0), 199.0 / (510 - 259) * 100, 259 / 5.1 }, 1e-12 },
        { Space::srgb, { 30 / 255.0, 136 / 255.0, 229 / 255.0 }, Space::hwb,
            { 60 * (4 + (30 - 136) / 199.0), 3000 / 255.0, 2600 / 255.0 }, 1e-12 },
        { Space::srgb, { 30 / 255.0, 136 / 255.0, 229 / 255.0 }, Space::hsv,
            { 60 * (4 + (30 - 136) / 199.0), 19900 / 229.0, 22900 / 255.0 }, 1e-12 },
        { Space::srgb, { 30 / 255.0, 136 / 255.0, 229 / 255.0 }, Space::cmyk,
            { 19900 / 229.0, 9300 / 229.0, 0, 2600 / 255.0 }, 1e-12 },
        { Space::cmyk, { 19900 / 229.0, 9300 / 229.0, 0, 2600 / 255.0 }, Space::srgb,
            { 30 / 255.0, 136 / 255.0, 229 / 255.0 }, 1e-12 },
        { Space::srgb, { 0, 0, 0 }, Space::cmyk, { 0, 0, 0, 100 }, 0 },
        { Space::hsv, { 90, 50, 80 }, Space::srgb, { 0.6, 0.8, 0.4 }, 1e-12 },
        { Space::hwb, { 0, 60, 60 }, Space::srgb, { 0.5, 0.5, 0.5 }, 1e-12 },
        { Space::hsl, { -120, 100, 50 }, Space::srgb, { 0, 0, 1 }, 1e-12 },
        { Space::hsl, { 480, 100, 50 }, Space::srgb, { 0, 1, 0 }, 1e-12 },
    };
    for (const Published &c : cases) {
        const SpaceColor converted = convertColor(colorIn(c.from, c.coords), c.to);
        for (std::size_t i = 0; i < std::size_t(coordinateCount(c.to)); ++i) {
            EXPECT_NEAR(converted.coords[i], c.expected[i], c.tolerance)
                << spaceName(c.from) << " to " << spaceName(c.to) << " coordinate " << i;
        }
    }
}

TEST(ColorSpaceWorkedValues, HuesOfAchromaticColorsArePowerless)
{
    const SpaceColor grey = colorIn(Space::srgb, { 0.5, 0.5, 0.5 });
    for (const Space space : { Space::hsl, Space::hwb, Space::hsv })
        EXPECT_TRUE(isMissing(convertColor(grey, space).coords[0])) << spaceName(space);
    EXPECT_TRUE(isMissing(convertColor(colorIn(Space::lab, { 50, 0.001, -0.001 }), Space::lch).coords[2]));
    EXPECT_FALSE(isMissing(convertColor(colorIn(Space::lab, { 50, 0.0016, 0 }), Space::lch).coords[2]));
    EXPECT_TRUE(isMissing(convertColor(colorIn(Space::oklab, { 0.5, 0.000004, 0 }), Space::oklch).coords[2]));
    EXPECT_FALSE(
        isMissing(convertColor(colorIn(Space::oklab, { 0.5, 0.0000041, 0 }), Space::oklch).coords[2]));
    // Whiteness and blackness filling the range leave a grey.
    EXPECT_TRUE(isMissing(convertColor(colorIn(Space::srgb, { 0.5, 0.5, 0.500001 }), Space::hwb).coords[0]));
    // A missing coordinate converts as 0 and the same space keeps it.
    const SpaceColor noHue = colorIn(Space::oklch, { 0.6, 0.1, std::nan(""), 0 });
    EXPECT_TRUE(isMissing(convertColor(noHue, Space::oklch).coords[2]));
    EXPECT_NEAR(convertColor(noHue, Space::oklab).coords[1], 0.1, 1e-15);
}

TEST(ColorSpaceWorkedValues, WideColorsKeepCoordinatesOutsideTheRange)
{
    const SpaceColor p3Red = colorIn(Space::displayP3, { 1, 0, 0 });
    const SpaceColor srgb = convertColor(p3Red, Space::srgb);
    EXPECT_GT(srgb.coords[0], 1);
    EXPECT_LT(srgb.coords[1], 0);
    const SpaceColor back = convertColor(srgb, Space::displayP3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(back.coords[i], p3Red.coords[i], 1e-14);
    // Far outside, hsl turns the hue instead of giving a negative saturation,
    // and hwb's hue still comes back.
    const SpaceColor far = colorIn(Space::srgb, { 1.2, 1.5, 1.1 });
    EXPECT_GE(convertColor(far, Space::hsl).coords[1], 0);
    for (const Space space : { Space::hsl, Space::hwb, Space::hsv, Space::cmyk }) {
        const SpaceColor again = convertColor(convertColor(far, space), Space::srgb);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(again.coords[i], far.coords[i], 1e-12) << spaceName(space);
    }
}

} // namespace
} // namespace huelark::colorspace
