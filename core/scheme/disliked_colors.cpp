/*
 * Converts a color to HCT once, tests its rounded values and solves again only on a match, so
 * other colors return unchanged, alpha included.
 */
#include "core/scheme/disliked_colors.h"

#include "core/cam/hct_solver.h"
#include "core/scheme/js_math.h"

namespace huelark {

bool isDisliked(const Hct &color)
{
    const double hue = jsRound(color.hue);
    return hue >= 90.0 && hue <= 111.0 && jsRound(color.chroma) > 16.0 && jsRound(color.tone) < 65.0;
}

Argb likedArgb(Argb color)
{
    const Hct hct = hctFromArgb(color);
    return isDisliked(hct) ? solveHct(hct.hue, hct.chroma, 70.0) : color;
}

} // namespace huelark
