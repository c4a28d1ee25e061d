#pragma once

#include "color/argb.h"

namespace huelark {

// WCAG 2.0 contrast ratio (Lhigh + 0.05) / (Llow + 0.05) of two relative
// luminances given in either order; 1.0 to 21.0 for luminances in 0..1.
double contrastRatioOfLuminances(double a, double b);

// Contrast ratio of two colors' relative luminances (alpha ignored).
double contrastRatio(Argb a, Argb b);

} // namespace huelark
