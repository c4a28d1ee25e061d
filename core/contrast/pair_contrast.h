#pragma once

#include "core/color/argb.h"
#include "core/contrast/contrast_target.h"

namespace huelark {

// Both measures of text on a background, taken on the text as seen: a
// translucent text is composited over the background first (compositeOver),
// and the background's alpha is ignored.
struct PairContrast {
    Argb seenText; // opaque
    double wcagRatio; // 1..21
    double apcaLc; // signed, positive for dark text on light

    bool reaches(ContrastTarget target) const { return reachesTarget(target, wcagRatio, apcaLc); }
};

PairContrast measurePair(Argb text, Argb background);

} // namespace huelark
