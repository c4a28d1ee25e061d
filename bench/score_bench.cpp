#include "core/quantize/pixel_counts.h"
#include "core/score/image_seeds.h"

#include "bench_image.h"

#include <benchmark/benchmark.h>

namespace huelark {
namespace {

// The four seeds of a 12-megapixel image, from its pixels.
void imageSeedsBench(benchmark::State &state)
{
    const std::vector<Argb> pixels = makeBenchImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(imageSeeds(pixels, 4));
    state.counters["distinct colors"] = benchmark::Counter(double(countPixels(pixels).colors.size()));
}
BENCHMARK(imageSeedsBench)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace huelark
