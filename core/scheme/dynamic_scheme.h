#pragma once

#include "core/scheme/scheme.h"
#include "core/scheme/scheme_variant.h"

namespace huelark {

// The Material 3 dynamic scheme of a seed (alpha ignored) in a variant, at
// a contrast level from -1 (least) through 0 (standard) and 0.5 (medium) to
// 1 (high), light or dark, with the 2021 role definitions. Each role starts
// from its palette tone and moves as far as its contrast target against
// its background asks; paired roles (a color and its container, the two
// fixed colors) keep their tone distance.
// Throws SchemeError when contrastLevel is not in -1..1.
Scheme dynamicScheme(Argb seed, SchemeVariant variant, double contrastLevel, bool isDark);

} // namespace huelark
