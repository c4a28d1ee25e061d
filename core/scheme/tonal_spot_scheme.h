#pragma once

#include "core/scheme/scheme.h"

#include <initializer_list>

namespace huelark {

// The Material 3 tonal-spot scheme of a seed at standard contrast (the 2021
// role tones). The seed's alpha is ignored.
Scheme tonalSpotScheme(Argb seed, bool isDark);

// Only the listed roles of tonalSpotScheme(seed, isDark), the others left 0:
// each role's tone is solved only when listed, so a few roles cost a few
// solves rather than the whole scheme's.
Scheme tonalSpotSchemeRoles(Argb seed, bool isDark, std::initializer_list<Argb Scheme::*> roles);

} // namespace huelark
