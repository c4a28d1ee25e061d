// convertColors and mapToGamut over many colors against the same, color
// by color, to the last bit.
#include "core/colorspace/batch_conversion.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/gamut.h"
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

template<typename Many, typename One>
void expectColorByColor(const std::vector<SpaceColor> &colors, Space to, Many many, One one)
{
    std::vector<SpaceColor> converted(colors.size());
    many(colors, to, converted);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const SpaceColor expected = one(colors[i], to);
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

void expectColorByColor(const std::vector<SpaceColor> &colors, Space to)
{
    expectColorByColor(colors, to, convertColors, convertColor);
}

void expectMappedColorByColor(const std::vector<SpaceColor> &colors, Space rgbSpace)
{
    expectColorByColor(
        colors, rgbSpace,
        [](std::span<const SpaceColor> all, Space space, std::span<SpaceColor> mapped) {
            mapToGamut(all, space, mapped);
        },
        [](const SpaceColor &color, Space space) { return mapToGamut(color, space); });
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

// The agreement test's OKLCH colors (most outside sRGB, some outside P3),
// with those that take other paths: inside, white and black, a chroma too
// large for the side-by-side search, a missing hue, other spaces.
TEST(BatchConversion, MappingManyColorsIsMappingEachToTheLastBit)
{
    test::SplitMix64 draw(test::randomSeedOf(11));
    std::vector<SpaceColor> colors(10037);
    for (SpaceColor &color : colors) {
        color = { Space::oklch, { draw.unit(), 0.4 * draw.unit(), 360 * draw.unit(), 0 }, draw.unit() };
    }
    const double nan = std::nan("");
    for (const SpaceColor &edge : std::initializer_list<SpaceColor> {
             { Space::oklch, { 0.5, 0.01, 30, 0 }, 1 }, { Space::oklch, { 1, 0.3, 30, 0 }, 1 },
             { Space::oklch, { 0, 0.3, 30, 0 }, 1 }, { Space::oklch, { 0.5, 5, 30, 0 }, 1 },
             { Space::oklch, { 0.5, 1e300, 30, 0 }, 1 }, { Space::oklch, { 0.6, 0.3, nan, 0 }, 1 },
             { Space::oklch, { nan, 0.3, 200, 0 }, 1 }, { Space::oklch, { 0.6, nan, 200, 0 }, 1 },
             { Space::displayP3, { 0, 1, 0, 0 }, 1 }, { Space::srgb, { 0.5, 1.5, -0.5, 0 }, 0.5 } })
        colors.insert(colors.begin() + 40, edge);
    for (const Space rgbSpace : { Space::srgb, Space::displayP3, Space::rec2020 })
        expectMappedColorByColor(colors, rgbSpace);
}

} // namespace
} // namespace huelark::colorspace
