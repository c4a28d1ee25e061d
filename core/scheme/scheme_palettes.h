#pragma once

#include "core/color/argb.h"
#include "core/scheme/scheme_variant.h"

namespace huelark {

// The hue and chroma of one of a scheme's tonal palettes.
struct PaletteSpec {
    double hue;
    double chroma;
};

// The key palettes a variant derives from its seed; the error palette is
// the same for every scheme (kErrorPalette).
struct SchemePalettes {
    PaletteSpec primary;
    PaletteSpec secondary;
    PaletteSpec tertiary;
    PaletteSpec neutral;
    PaletteSpec neutralVariant;
};

inline constexpr PaletteSpec kErrorPalette = { 25.0, 84.0 };

// The palettes of a variant for a seed (alpha ignored).
SchemePalettes schemePalettes(Argb seed, SchemeVariant variant);

} // namespace huelark
