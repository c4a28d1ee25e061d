#include "core/score/image_seeds.h"

#include "core/quantize/celebi_quantizer.h"
#include "core/score/seed_score.h"

#include <algorithm>

namespace huelark {

std::vector<Argb> imageSeeds(
    std::span<const Argb> pixels, int desired, const std::function<void(double)> &progress)
{
    std::vector<Argb> opaque;
    opaque.reserve(pixels.size());
    std::copy_if(
        pixels.begin(), pixels.end(), std::back_inserter(opaque), [](Argb p) { return p >> 24 == 0xFF; });
    const auto colors = celebiQuantize(opaque, 128, progress);
    SeedScoreOptions options;
    options.desired = std::max(desired, 1);
    return rankSeeds(colors, options);
}

} // namespace huelark
