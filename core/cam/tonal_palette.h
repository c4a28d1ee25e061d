#pragma once

#include "core/color/argb.h"

#include <array>
#include <bitset>

namespace huelark {

// The colors of one hue and chroma at every tone. Each tone is solved on its
// first request and remembered for the palette's lifetime, so a palette
// must not be shared between threads without a lock.
class TonalPalette {
public:
    // hue is kept as given (the solver takes it modulo 360).
    // Throws CamError when hue or chroma is not finite.
    TonalPalette(double hue, double chroma);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }

    // tone: 0..100 (0 is black, 100 white); the same color solveHct gives.
    // Throws CamError outside 0..100.
    Argb tone(int tone);

private:
    double m_hue;
    double m_chroma;
    // Which tones are solved; the others' slots are never read, so they
    // are left unset (a fresh palette asked for one tone costs no more
    // than that tone).
    std::bitset<101> m_solved;
    std::array<Argb, 101> m_tones;
};

} // namespace huelark
