#pragma once

#include "core/color/argb.h"

#include <vector>

namespace huelark {

// Color temperature as Material's schemes judge it, from a color's CIELAB
// hue and chroma: warm near hue 50 (oranges), cool opposite (blues). Both
// functions look at the 361 colors of the input's chroma and tone at the
// whole hues 0..360.

// The color of the input's chroma and tone whose relative temperature is
// the input's mirrored (1 - t), searched from the warmest or coldest hue
// along the side the input is not on.
Argb temperatureComplement(Argb input);

// count colors spread evenly in temperature around the input's hue, the
// hue circle cut into divisions steps of equal temperature change: the
// input in the middle, (count - 1) / 2 steps counter-clockwise before it
// and the rest clockwise after. count >= 1, divisions >= 1.
std::vector<Argb> temperatureAnalogous(Argb input, int count, int divisions);

} // namespace huelark
