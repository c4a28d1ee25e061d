#include "core/scheme/tonal_spot_scheme.h"

#include "bench_seeds.h"

#include <benchmark/benchmark.h>

#include <array>

namespace huelark {
namespace {

constexpr const auto &kSeeds = kBenchSeeds;

void tonalSpotSchemeBench(benchmark::State &state)
{
    const bool isDark = state.range(0) != 0;
    cycleThroughSeeds(state, [&](int i) { benchmark::DoNotOptimize(tonalSpotScheme(kSeeds[i], isDark)); });
}
BENCHMARK(tonalSpotSchemeBench)->Arg(0)->Arg(1);

} // namespace
} // namespace huelark
