#pragma once

#include "core/color/argb.h"
#include "core/quantize/wsmeans_quantizer.h"

#include <span>
#include <vector>

namespace huelark {

// M. E. Celebi's scheme (2011): Wu's quantizer picks at most maxColors
// starting clusters, which weighted k-means then refines. Pixels are taken
// as given (alpha included: filter them first). Empty input gives nothing.
// maxColors >= 1.
std::vector<ColorPopulation> celebiQuantize(std::span<const Argb> pixels, int maxColors);

} // namespace huelark
