#pragma once

#include "core/color/argb.h"

namespace huelark::detail {

// solveHct without its shortcuts: every decision is made from exactly
// computed values, as the model's definition makes it. Several times
// slower; it exists to check that the shortcuts change no result.
Argb solveHctExactly(double hue, double chroma, double tone);

} // namespace huelark::detail
