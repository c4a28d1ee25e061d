/*
 * Solves the six derived roles of a seed in one batch and lists them between the untouched seed
 * and a fixed error color.
 */
#include "core/palette/high_fidelity_palette.h"

#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"

#include <array>
#include <cmath>

namespace huelark {

EntryList generateHighFidelityPalette(Argb seed)
{
    constexpr Argb errorColor = 0xFFB00020;
    const Hct hct = hctFromArgb(seed);
    // The seed's own tone, cut toward zero.
    const double tone = std::trunc(hct.tone);
    // Results come back by position, so a request moved here must move in the list below too. The
    // hue sum is passed on unwrapped: a seed hue of 330 asks for 390.
    const std::array<HctRequest, 6> requests = { {
        { hct.hue, hct.chroma, 100 },
        { hct.hue, hct.chroma, 90 },
        { hct.hue, hct.chroma / 3, tone },
        { hct.hue, hct.chroma / 3, 100 },
        { hct.hue + 60, hct.chroma / 2, tone },
        { hct.hue, hct.chroma / 12, 99 },
    } };
    std::array<Argb, 6> colors {};
    solveHctAll(requests, colors);
    return colorEntries({
        { "Primary", seed },
        { "On Primary", colors[0] },
        { "Primary Container", colors[1] },
        { "Secondary", colors[2] },
        { "On Secondary", colors[3] },
        { "Tertiary", colors[4] },
        { "Background", colors[5] },
        { "Error", errorColor },
    });
}

} // namespace huelark
