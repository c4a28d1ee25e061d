#include "palette/high_fidelity_palette.h"

#include "cam/hct.h"
#include "cam/hct_solver.h"

#include <cmath>

namespace huelark {

EntryList generateHighFidelityPalette(Argb seed)
{
    constexpr Argb errorColor = 0xFFB00020;
    const Hct hct = hctFromArgb(seed);
    // The seed's own tone, cut toward zero.
    const double tone = std::trunc(hct.tone);
    return colorEntries({
        { "Primary", seed },
        { "On Primary", solveHct(hct.hue, hct.chroma, 100) },
        { "Primary Container", solveHct(hct.hue, hct.chroma, 90) },
        { "Secondary", solveHct(hct.hue, hct.chroma / 3, tone) },
        { "On Secondary", solveHct(hct.hue, hct.chroma / 3, 100) },
        { "Tertiary", solveHct(hct.hue + 60, hct.chroma / 2, tone) },
        { "Background", solveHct(hct.hue, hct.chroma / 12, 99) },
        { "Error", errorColor },
    });
}

} // namespace huelark
