#include "core/quantize/celebi_quantizer.h"

#include "core/quantize/pixel_counts.h"
#include "core/quantize/wu_quantizer.h"

namespace huelark {

std::vector<ColorPopulation> celebiQuantize(std::span<const Argb> pixels, int maxColors)
{
    if (pixels.empty())
        return {};
    const PixelCounts counts = countPixels(pixels);
    const std::vector<Argb> starting = wuQuantize(counts, maxColors);
    return wsmeansQuantize(counts, starting, maxColors);
}

} // namespace huelark
