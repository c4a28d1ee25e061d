#pragma once

#include "core/color/argb.h"

namespace huelark {

// WCAG 2.0 contrast ratio (Lhigh + 0.05) / (Llow + 0.05) of two relative
// luminances given in either order; 1.0 to 21.0 for luminances in 0..1.
double contrastRatioOfLuminances(double a, double b);

// Contrast ratio of two colors' relative luminances (alpha ignored).
double contrastRatio(Argb a, Argb b);

// The colors that grade a contrast ratio for the eye.
inline constexpr Argb contrastLevelGood = 0xFF4CAF50; // green: at least 7.0
inline constexpr Argb contrastLevelFair = 0xFFFFA000; // amber: at least 4.5
inline constexpr Argb contrastLevelPoor = 0xFFF44336; // red: anything lower

// The level color of a ratio as computed, not as written: 4.499 is shown as
// "4.50" and still grades poor.
Argb contrastLevelColor(double ratio);

} // namespace huelark
