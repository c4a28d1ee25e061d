#pragma once

#include "core/color/argb.h"

namespace huelark {

// The opaque color of top drawn over bottom, blended channel by channel in
// 8-bit sRGB (no linear light), as browsers and the APCA reference blend:
// top * a + bottom * (1 - a) with a = top's alpha / 255, rounded half up.
// bottom's alpha is ignored; an opaque top comes back unchanged.
Argb compositeOver(Argb top, Argb bottom);

} // namespace huelark
