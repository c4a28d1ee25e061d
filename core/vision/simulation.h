#pragma once

#include "core/color/argb.h"
#include "core/color/matrix3.h"
#include "core/vision/deficiency.h"

namespace huelark {

// How a color looks with a color-vision deficiency at severity 0..1.
// Protan, deutan and tritan apply machadoMatrix to the color's linear-light
// sRGB; achromatopsia at severity 1 is the grey of the color's WCAG relative
// luminance, and below 1 the linear-light blend of the color with that grey.
// Alpha is ignored. Throws std::invalid_argument for a severity outside
// 0..1.

// The simulated linear-light red, green and blue (0..1 for an sRGB color,
// before clamping: the matrices can leave the gamut a little).
Vec3 simulatedLinear(Argb argb, Deficiency deficiency, double severity);

// The simulated opaque color: simulatedLinear clamped to 0..1, encoded with
// the sRGB curve and rounded to 8 bits.
Argb simulateDeficiency(Argb argb, Deficiency deficiency, double severity);

} // namespace huelark
