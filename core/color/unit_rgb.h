#pragma once

#include "core/color/argb.h"

namespace huelark {

// Colors given as fractions of full intensity per channel, as desktop
// services hand them over (the portal's color pick answers three doubles).

// The nearest 8-bit channel: fraction * 255 rounded half up, clamped to
// 0..255 (so values below 0 or above 1, and infinities, clamp). Throws
// std::invalid_argument for NaN.
int channelFromUnit(double fraction);

// The opaque color of three fractions, each as channelFromUnit.
Argb argbFromUnitRgb(double red, double green, double blue);

} // namespace huelark
