/*
 * Solves the color of a fixed hue and chroma for a requested tone and keeps it in a slot indexed
 * by that tone.
 */
#include "core/cam/tonal_palette.h"

#include "core/cam/cam_error.h"
#include "core/cam/hct_solver.h"

#include <cmath>
#include <string>

namespace huelark {

TonalPalette::TonalPalette(double hue, double chroma)
    : m_hue(hue)
    , m_chroma(chroma)
{
    if (!std::isfinite(hue) || !std::isfinite(chroma))
        throw CamError("TonalPalette: hue and chroma must be finite");
}

Argb TonalPalette::tone(int tone)
{
    if (tone < 0 || tone > 100)
        throw CamError("TonalPalette: tone " + std::to_string(tone) + " is outside 0..100");
    if (!m_solved[tone]) {
        m_tones[tone] = solveHct(m_hue, m_chroma, tone);
        // Marked only after the solve returns, so an exception leaves the slot unsolved.
        m_solved[tone] = true;
    }
    return m_tones[tone];
}

} // namespace huelark
