#pragma once

#include "core/color/argb.h"
#include "core/quantize/wsmeans_quantizer.h"

#include <span>
#include <vector>

namespace huelark {

// M. E. Celebi's scheme (2011): Wu's quantizer picks at most maxColors
// starting clusters, which weighted k-means then refines. Pixels are taken
// as given (alpha included: filter them first). Empty input gives nothing.
// maxColors >= 1. progress, when given, is called with the share of the
// work done (0..1), a dozen times or so.
using QuantizeProgress = std::function<void(double done)>;
std::vector<ColorPopulation> celebiQuantize(
    std::span<const Argb> pixels, int maxColors, const QuantizeProgress &progress = {});

} // namespace huelark
