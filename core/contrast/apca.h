#pragma once

#include "core/color/argb.h"

namespace huelark {

// APCA-W3 0.0.98G-4g, the perceptual lightness contrast of text on a
// background.

// The screen luminance APCA works with: each 8-bit channel raised to 2.4
// (a plain power, not the piecewise sRGB curve) and weighted by the sRGB
// primaries' Y; 0 for black, 1 for white. Alpha is ignored.
double apcaLuminance(Argb argb);

// The signed Lc of text luminance on background luminance (both
// apcaLuminance values, 0..1): positive for dark text on a lighter
// background, negative for light text on a darker one, about -108 to 106;
// 0 when the two are too close to tell or the contrast falls under the clip.
double apcaContrastOfLuminances(double text, double background);

// The Lc of text on background as seen: translucent text is first
// composited over the background (compositeOver); the background's alpha is
// ignored.
double apcaContrast(Argb text, Argb background);

} // namespace huelark
