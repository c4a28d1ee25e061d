#pragma once

#include "core/color/argb.h"
#include "core/palette/palette_entry.h"

namespace huelark {

// Eight color entries that keep the seed itself (alpha included) as "Primary"
// and derive the other roles from tonal palettes of the seed's own hue and
// chroma: "On Primary", "Primary Container", "Secondary", "On Secondary",
// "Tertiary", "Background", then the fixed "Error" 0xFFB00020. Every derived
// color is opaque and ignores the seed's alpha.
EntryList generateHighFidelityPalette(Argb seed);

} // namespace huelark
