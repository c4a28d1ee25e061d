#include "core/scheme/dynamic_scheme.h"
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

// Every role of a variant's light scheme at medium contrast (0.5), where
// roles move for their contrast targets; the argument is the variant's
// index in kSchemeVariants.
void variantSchemeBench(benchmark::State &state)
{
    const SchemeVariant variant = kSchemeVariants[std::size_t(state.range(0))];
    cycleThroughSeeds(
        state, [&](int i) { benchmark::DoNotOptimize(dynamicScheme(kSeeds[i], variant, 0.5, false)); });
}
BENCHMARK(variantSchemeBench)->DenseRange(0, int(kSchemeVariants.size()) - 1);

} // namespace
} // namespace huelark
