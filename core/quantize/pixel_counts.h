#pragma once

#include "core/color/argb.h"

#include <cstdint>
#include <span>
#include <vector>

namespace huelark {

// The distinct colors of a pixel list with how often each occurs, in the
// order of their first occurrence (the quantizer's results depend on it).
struct PixelCounts {
    std::vector<Argb> colors;
    std::vector<std::uint32_t> counts;
};

// Counts every pixel as given, alpha included.
PixelCounts countPixels(std::span<const Argb> pixels);

} // namespace huelark
