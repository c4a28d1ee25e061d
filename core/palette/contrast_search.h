#pragma once

#include "core/cam/tonal_palette.h"
#include "core/color/argb.h"

namespace huelark {

// The text color a contrast search settled on and its ratio against the background.
struct ContrastMatch {
    Argb fg;
    double ratio;
};

// The tone of palette that reaches a WCAG contrast of at least 7.0 against
// background and lies closest to targetTone (the lower tone on a tie); when
// no tone within 101 of targetTone reaches 7.0, the tone with the highest
// ratio (the lowest such tone on a tie). The answer is the one a scan of all
// 101 integer tones gives, but only tones that could change it are solved.
// targetTone: any real number (a non-finite one always falls back to the
// highest ratio).
ContrastMatch findSufficientContrastPair(Argb background, TonalPalette &palette, double targetTone);

} // namespace huelark
