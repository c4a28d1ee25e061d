#pragma once

#include "core/color/argb.h"
#include "core/contrast/contrast_target.h"

#include <optional>

namespace huelark {

// The closest color that makes a pair reach a target, changing one side
// only. The candidates keep the changed color's HCT hue and chroma (the
// solver may give less chroma near black and white) at each whole tone
// 0..100; the one nearest the color's own tone wins, and of two equally
// near the one whose tone lies further from the other side's tone. Nothing
// when no tone reaches the target. A pair that already passes still gets
// its nearest passing tone, which may differ from the color itself.

// A new text for background. A translucent text is taken as seen over the
// background, and the answer is opaque.
std::optional<Argb> nearestPassingText(Argb text, Argb background, ContrastTarget target);

// A new opaque background for text; a translucent text is composited over
// each candidate, and the tone it keeps its distance from is the text's as
// seen over the given background.
std::optional<Argb> nearestPassingBackground(Argb text, Argb background, ContrastTarget target);

} // namespace huelark
