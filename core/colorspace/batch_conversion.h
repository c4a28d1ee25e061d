#pragma once

#include "core/colorspace/space_color.h"

#include <span>

namespace huelark::colorspace {

// convertColor on many colors: converted[i] is convertColor(colors[i], to),
// to the last bit. sRGB to OKLab and to OKLCH run side by side in vector
// registers (on one thread: AVX-512 or AVX2 where the processor has them);
// other pairs go color by color. The spans have the same size and may be
// the same.
void convertColors(std::span<const SpaceColor> colors, Space to, std::span<SpaceColor> converted);

} // namespace huelark::colorspace
