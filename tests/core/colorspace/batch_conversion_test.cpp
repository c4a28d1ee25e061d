// convertColors against convertColor, color by color, to the last bit.
#include "core/colorspace/batch_conversion.h"
#include "core/colorspace/conversion.h"
#include "random_colors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace huelark::colorspace {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)
        || (std::isnan(a) && std::isnan(b));
}

void expectColorByColor(const std::vector<SpaceColor> &colors, Space to)
{
    std::vector<SpaceColor> converted(colors.size());
    convertColors(colors, to, converted);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const SpaceColor expected = convertColor(colors[i], to);
        ASSERT_EQ(converted[i].space, expected.space) << i;
        ASSERT_TRUE(sameDouble(converted[i].alpha, expected.alpha)) << i;
        for (std::size_t c = 0; c < 4; ++c) {
            ASSERT_TRUE(sameDouble(converted[i].coords[c], expected.coords[c]))
                << i << ": " << colors[i].coords[0] << ' ' << colors[i].coords[1] << ' '
                << colors[i].coords[2] << " coordinate " << c << ' ' << converted[i].coords[c] << " vs "
                << expected.coords[c];
        }
    }
}

// The agreement test's sRGB colors (a little outside 0..1 too), and a count
// that leaves a part-filled block at the end.
std::vector<SpaceColor> randomSrgb()
{
    test::SplitMix64 draw(test::randomSeedOf(0));
    std::vector<SpaceColor> colors(10037);
    for (SpaceColor &color : colors) {
        for (std::size_t i = 0; i < 3; ++i)
            color.coords[i] = -0.05 + 1.1 * draw.unit();
        color.alpha = draw.unit();
    }
    return colors;
}

// Each channel value that matters on its own, in every channel: the ends,
// the curve's threshold and its neighbours, negatives, beyond 1, missing,
// and magnitudes whose cone responses leave the vector path's range; with
// greys, and a color of another space among them.
std::vector<SpaceColor> edgeColors()
{
    const double threshold = 0.04045;
    const double values[]
        = { 0, -0.0, 1, threshold, std::nextafter(threshold, 1), std::nextafter(threshold, 0), -threshold,
              0.0031308, 0.5, -0.2, -1, 1.5, 1e3, 1e250, -1e250, 1e-300, std::nan(""), infinity };
    std::vector<SpaceColor> colors;
    for (const double value : values) {
        colors.push_back({ Space::srgb, { value, value, value, 0 }, 1 });
        colors.push_back({ Space::srgb, { value, 0.25, 0.75, 0 }, 0.5 });
        colors.push_back({ Space::srgb, { 0.25, value, 0.75, 0 }, 1 });
        colors.push_back({ Space::srgb, { 0.75, 0.25, value, 0 }, 1 });
    }
    colors.push_back({ Space::displayP3, { 1, 0, 0, 0 }, 1 });
    colors.push_back({ Space::oklch, { 0.7, 0.1, std::nan(""), 0 }, 1 });
    return colors;
}

TEST(BatchConversion, SrgbToOklabAndOklchIsConvertColorToTheLastBit)
{
    for (const Space to : { Space::oklch, Space::oklab }) {
        expectColorByColor(randomSrgb(), to);
        expectColorByColor(edgeColors(), to);
    }
    // Greys keep a powerless hue in the batch too.
    std::vector<SpaceColor> converted(1);
    convertColors(
        std::vector<SpaceColor> { { Space::srgb, { 0.5, 0.5, 0.5, 0 }, 1 } }, Space::oklch, converted);
    EXPECT_TRUE(isMissing(converted[0].coords[2]));
}

TEST(BatchConversion, OtherPairsAndInPlaceConversionGiveTheSame)
{
    expectColorByColor(edgeColors(), Space::lab);
    expectColorByColor(edgeColors(), Space::srgb);
    std::vector<SpaceColor> colors = randomSrgb();
    std::vector<SpaceColor> separate(colors.size());
    convertColors(colors, Space::oklch, separate);
    convertColors(colors, Space::oklch, colors);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c)
            ASSERT_TRUE(sameDouble(colors[i].coords[c], separate[i].coords[c])) << i;
    }
    convertColors({}, Space::oklch, {});
}

} // namespace
} // namespace huelark::colorspace
