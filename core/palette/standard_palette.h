#pragma once

#include "core/color/argb.h"
#include "core/palette/palette_entry.h"

namespace huelark {

// Eight color entries taken from the light tonal-spot scheme of the seed at
// standard contrast: "Primary", "On Primary", "Primary Container",
// "Secondary", "On Secondary", "Tertiary", "Background", "Error". All opaque;
// the seed's alpha plays no part.
EntryList generateStandardPalette(Argb seed);

} // namespace huelark
