#pragma once

#include "core/color/argb.h"
#include "core/color/matrix3.h"

namespace huelark {

// WCAG 2.0 relative luminance of argb's red, green and blue (alpha ignored),
// 0.0 for black up to 1.0 for white. Each channel is linearised from its
// exact, correctly rounded table value, so results agree to the last bit
// with any correctly rounded implementation of the same formula.
double relativeLuminance(Argb argb);

// The linearised value of one 8-bit channel on WCAG's 0..1 scale, with
// WCAG's threshold (kWcagDecodingThreshold). Only the low 8 bits count.
double linearizedChannel(int channel);

// linearizedChannel of argb's red, green and blue (alpha ignored).
Vec3 linearizedRgb(Argb argb);

} // namespace huelark
