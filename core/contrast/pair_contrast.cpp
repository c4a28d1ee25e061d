/*
 * Measures a pair both ways from a single flattened text color, so the ratio and the Lc describe
 * the same visible color.
 */
#include "core/contrast/pair_contrast.h"

#include "core/color/contrast.h"
#include "core/contrast/apca.h"
#include "core/contrast/composite.h"

namespace huelark {

PairContrast measurePair(Argb text, Argb background)
{
    const Argb seen = compositeOver(text, background);
    return { seen, contrastRatio(seen, background),
        apcaContrastOfLuminances(apcaLuminance(seen), apcaLuminance(background)) };
}

} // namespace huelark
