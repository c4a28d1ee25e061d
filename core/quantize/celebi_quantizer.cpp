/*
 * Counts the distinct colors, lets wuQuantize() choose starting colors from them and refines those
 * with wsmeansQuantize(), reporting progress between the stages.
 */
#include "core/quantize/celebi_quantizer.h"

#include "core/quantize/pixel_counts.h"
#include "core/quantize/wu_quantizer.h"

namespace huelark {

std::vector<ColorPopulation> celebiQuantize(
    std::span<const Argb> pixels, int maxColors, const QuantizeProgress &progress)
{
    const auto report = [&](double done) {
        if (progress)
            progress(done);
    };
    // Must return early, because wsmeansQuantize() throws when it gets no starting clusters.
    if (pixels.empty()) {
        report(1.0);
        return {};
    }
    // Shares of the work as a 12-megapixel photo spends it.
    const PixelCounts counts = countPixels(pixels);
    report(0.35);
    const std::vector<Argb> starting = wuQuantize(counts, maxColors);
    report(0.4);
    // Round 3 of 10 reports 0.58.
    auto result = wsmeansQuantize(
        counts, starting, maxColors, [&](int done, int most) { report(0.4 + 0.6 * done / most); });
    report(1.0);
    return result;
}

} // namespace huelark
