#pragma once

#include "core/color/argb.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace huelark {

// 1024 opaque seeds spread over the RGB cube by a multiplicative hash; the
// node timings in tools/reference/bench.mjs use the same ones. Benchmarks
// cycle through them so no cache sees the same input twice in a row.
constexpr int kBenchSeedCount = 1024;

constexpr std::array<Argb, kBenchSeedCount> makeBenchSeeds()
{
    std::array<Argb, kBenchSeedCount> seeds {};
    for (std::uint32_t i = 0; i < kBenchSeedCount; ++i)
        seeds[i] = 0xFF000000u | ((i * 2654435761u) >> 8);
    return seeds;
}

inline constexpr std::array<Argb, kBenchSeedCount> kBenchSeeds = makeBenchSeeds();

// Calls body(i) once per benchmark iteration, i cycling through the seed indices.
template<class Body> void cycleThroughSeeds(benchmark::State &state, Body body)
{
    int i = 0;
    for (auto _ : state) {
        body(i);
        i = (i + 1) % kBenchSeedCount;
    }
}

} // namespace huelark
