#include "core/score/image_seeds.h"

#include "core/quantize/celebi_quantizer.h"
#include "core/score/seed_score.h"

#include <algorithm>

namespace huelark {

std::vector<Argb> imageSeeds(
    std::span<const Argb> pixels, int desired, const std::function<void(double)> &progress)
{
    const auto isOpaque = [](Argb p) { return p >> 24 == 0xFF; };
    // Most images are opaque throughout: they are quantized in place, not
    // copied first (a 12-megapixel photo's copy is 48 MB).
    std::vector<Argb> opaque;
    if (!std::all_of(pixels.begin(), pixels.end(), isOpaque)) {
        opaque.reserve(pixels.size());
        std::copy_if(pixels.begin(), pixels.end(), std::back_inserter(opaque), isOpaque);
        pixels = opaque;
    }
    const auto colors = celebiQuantize(pixels, 128, progress);
    SeedScoreOptions options;
    options.desired = std::max(desired, 1);
    return rankSeeds(colors, options);
}

} // namespace huelark
