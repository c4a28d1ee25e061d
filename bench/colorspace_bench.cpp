// The color-space conversions over 1,000,000 random colors per iteration:
// sRGB to OKLCH (the batch, and convertColor color by color), and OKLCH to
// sRGB with CSS gamut mapping. One thread, as culori has.
// tools/reference/colorspace_bench.mjs does the same work with culori, on
// the same colors; colorspace_compare.mjs runs both in turn.
#include "core/colorspace/batch_conversion.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/gamut.h"
#include "tests/support/random_colors.h"

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

namespace huelark::colorspace {
namespace {

constexpr std::size_t colorCount = 1'000'000;

// The random colors of the agreement test's space, a million of them.
std::vector<SpaceColor> randomColors(Space space, std::size_t spaceIndex)
{
    test::SplitMix64 draw(test::randomSeedOf(spaceIndex));
    const auto &ranges = test::randomSpaces[spaceIndex].ranges;
    std::vector<SpaceColor> colors(colorCount);
    for (SpaceColor &color : colors) {
        color.space = space;
        for (std::size_t i = 0; i < 3; ++i)
            color.coords[i] = ranges[i][0] + (ranges[i][1] - ranges[i][0]) * draw.unit();
    }
    return colors;
}

// sRGB drawn inside its gamut, as a picker or a stylesheet has it.
std::vector<SpaceColor> srgbColors()
{
    test::SplitMix64 draw(test::randomSeedOf(0));
    std::vector<SpaceColor> colors(colorCount);
    for (SpaceColor &color : colors)
        color.coords = { draw.unit(), draw.unit(), draw.unit(), 0 };
    return colors;
}

// Each iteration converts the million colors with `many` into one span (the
// batch, as the product converts many colors), or with `one` one color after
// another (what a single conversion costs).
template<typename Many>
void timeBatch(benchmark::State &state, const std::vector<SpaceColor> &colors, Many many)
{
    std::vector<SpaceColor> converted(colors.size());
    for (auto _ : state) {
        many(colors, converted);
        benchmark::DoNotOptimize(converted.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(colorCount));
}

template<typename One>
void timeOneByOne(benchmark::State &state, const std::vector<SpaceColor> &colors, One one)
{
    for (auto _ : state) {
        for (const SpaceColor &color : colors)
            benchmark::DoNotOptimize(one(color));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(colorCount));
}

void srgbToOklchBench(benchmark::State &state)
{
    timeBatch(state, srgbColors(), [](std::span<const SpaceColor> colors, std::span<SpaceColor> converted) {
        convertColors(colors, Space::oklch, converted);
    });
}
BENCHMARK(srgbToOklchBench)->Unit(benchmark::kMillisecond);

void srgbToOklchOneByOneBench(benchmark::State &state)
{
    timeOneByOne(
        state, srgbColors(), [](const SpaceColor &color) { return convertColor(color, Space::oklch); });
}
BENCHMARK(srgbToOklchOneByOneBench)->Unit(benchmark::kMillisecond);

// L 0..1, C 0..0.4, any hue: most lie outside sRGB; the batch runs their
// searches side by side.
void oklchToMappedSrgbBench(benchmark::State &state)
{
    timeBatch(state, randomColors(Space::oklch, 11),
        [](std::span<const SpaceColor> colors, std::span<SpaceColor> mapped) {
            mapToGamut(colors, Space::srgb, mapped);
        });
}
BENCHMARK(oklchToMappedSrgbBench)->Unit(benchmark::kMillisecond);

void oklchToMappedSrgbOneByOneBench(benchmark::State &state)
{
    timeOneByOne(state, randomColors(Space::oklch, 11),
        [](const SpaceColor &color) { return mapToGamut(color, Space::srgb); });
}
BENCHMARK(oklchToMappedSrgbOneByOneBench)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace huelark::colorspace
