/*
 * Times three palette generators, one call per iteration, on seeds that cycleThroughSeeds feeds in
 * turn; DoNotOptimize keeps each result alive so that the compiler cannot drop the call.
 */
#include "core/cam/hct.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"

#include "bench_seeds.h"

#include <benchmark/benchmark.h>

namespace huelark {
namespace {

constexpr int kCount = kBenchSeedCount;
constexpr const auto &kSeeds = kBenchSeeds;

void highFidelityPaletteBench(benchmark::State &state)
{
    cycleThroughSeeds(
        state, [&](int i) { benchmark::DoNotOptimize(generateHighFidelityPalette(kSeeds[i])); });
}
BENCHMARK(highFidelityPaletteBench);

void standardPaletteBench(benchmark::State &state)
{
    cycleThroughSeeds(state, [&](int i) { benchmark::DoNotOptimize(generateStandardPalette(kSeeds[i])); });
}
BENCHMARK(standardPaletteBench);

// Each seed against the seed half the list away, so pairs vary in hue and tone.
void contrastPairsBench(benchmark::State &state)
{
    cycleThroughSeeds(state, [&](int i) {
        // With 1024 seeds the partner is 512 places further on, wrapping at the end: 0 pairs with
        // 512, and 600 with 88.
        benchmark::DoNotOptimize(generateContrastPairs(kSeeds[i], kSeeds[(i + kCount / 2) % kCount], ""));
    });
}
BENCHMARK(contrastPairsBench);

} // namespace
} // namespace huelark
