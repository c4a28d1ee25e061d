#pragma once

#include "core/color/argb.h"

#include <functional>
#include <span>
#include <vector>

namespace huelark {

// Theme seeds of an image, best first, as Material picks its source color:
// the opaque pixels (alpha 255; the rest are skipped) quantized to at most
// 128 colors (celebiQuantize), ranked by rankSeeds with the desired count
// (1..4 makes sense; at least 1) and filtering on. An image with no opaque
// pixel gives the fallback blue FF4285F4.
// progress, when given, is called with the share of the work done (0..1).
std::vector<Argb> imageSeeds(
    std::span<const Argb> pixels, int desired = 4, const std::function<void(double)> &progress = {});

} // namespace huelark
