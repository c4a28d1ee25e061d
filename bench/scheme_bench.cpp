#include "scheme/tonal_spot_scheme.h"

#include "bench_seeds.h"

#include <benchmark/benchmark.h>

#include <array>

namespace huelark {
namespace {

constexpr int kCount = kBenchSeedCount;
constexpr const auto &kSeeds = kBenchSeeds;

void tonalSpotSchemeBench(benchmark::State &state)
{
    const bool isDark = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tonalSpotScheme(kSeeds[i], isDark));
        i = (i + 1) % kCount;
    }
}
BENCHMARK(tonalSpotSchemeBench)->Arg(0)->Arg(1);

} // namespace
} // namespace huelark
