#pragma once

#include "core/color/argb.h"

#include <cstdint>
#include <vector>

namespace huelark {

// A 4000 x 3000 (12-megapixel) opaque image like a photo: smooth gradients
// with grain, 927 333 distinct colors. tools/reference/timing.mjs
// makes the same pixels for the reference's side.
inline std::vector<Argb> makeBenchImage()
{
    constexpr int width = 4000;
    constexpr int height = 3000;
    std::vector<Argb> pixels(std::size_t(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t i = y * width + x;
            const std::uint32_t grain = i * 2654435761u;
            const std::uint32_t r = ((x >> 4) + (grain >> 29)) & 255;
            const std::uint32_t g = ((y / 12) + (grain >> 26 & 7)) & 255;
            const std::uint32_t b = (((x + y) / 28) + (grain >> 23 & 7)) & 255;
            pixels[i] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
    return pixels;
}

} // namespace huelark
