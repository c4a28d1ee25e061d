#pragma once

#include "core/cam/hct.h"
#include "core/color/argb.h"

namespace huelark {

// Dark yellow-greens (hue 90..111, chroma above 16, tone below 65, each
// rounded) read as bile or decay to most people.
bool isDisliked(const Hct &color);

// The color itself, or for a disliked one its hue and chroma solved at
// tone 70, which people like.
Argb likedArgb(Argb color);

} // namespace huelark
