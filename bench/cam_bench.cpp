#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/cam/hct_solver_detail.h"
#include "core/cam/tonal_palette.h"

#include "bench_seeds.h"

#include <benchmark/benchmark.h>

#include <array>

namespace huelark {
namespace {

constexpr int kCount = kBenchSeedCount;
constexpr const auto &kSeeds = kBenchSeeds;

void hctFromArgbBench(benchmark::State &state)
{
    cycleThroughSeeds(state, [&](int i) { benchmark::DoNotOptimize(hctFromArgb(kSeeds[i])); });
}
BENCHMARK(hctFromArgbBench);

// One tone of a new palette per iteration: construction plus one solve.
void toneOfFreshPaletteBench(benchmark::State &state)
{
    std::array<Hct, kCount> hcts {};
    for (int i = 0; i < kCount; ++i)
        hcts[i] = hctFromArgb(kSeeds[i]);
    cycleThroughSeeds(state, [&](int i) {
        TonalPalette palette(hcts[i].hue, hcts[i].chroma);
        benchmark::DoNotOptimize(palette.tone(i * 37 % 101));
    });
}
BENCHMARK(toneOfFreshPaletteBench);

// The same solves with every shortcut off: what the estimates save.
void exactOnlySolveBench(benchmark::State &state)
{
    std::array<Hct, kCount> hcts {};
    for (int i = 0; i < kCount; ++i)
        hcts[i] = hctFromArgb(kSeeds[i]);
    cycleThroughSeeds(state, [&](int i) {
        benchmark::DoNotOptimize(detail::solveHctExactly(hcts[i].hue, hcts[i].chroma, i * 37 % 101));
    });
}
BENCHMARK(exactOnlySolveBench);

} // namespace
} // namespace huelark
