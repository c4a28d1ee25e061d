#pragma once

#include "core/color/argb.h"
#include "core/quantize/pixel_counts.h"

#include <vector>

namespace huelark {

// Xiaolin Wu's color quantizer (Graphics Gems II, 1991): the RGB cube, at 5
// bits a channel, is cut into at most maxColors boxes, each time splitting
// the box of largest variance where the split leaves the least. Returns the
// mean color of each box that holds pixels, in the order the boxes were
// made; alpha is ignored. maxColors >= 1.
std::vector<Argb> wuQuantize(const PixelCounts &pixels, int maxColors);

} // namespace huelark
