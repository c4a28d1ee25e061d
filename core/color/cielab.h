#pragma once

#include "core/color/argb.h"

namespace huelark {

// CIE L*a*b* relative to D65 (X 95.047, Y 100, Z 108.883), the space in
// which Material's quantizer and color temperature measure distances.
struct Lab {
    double l;
    double a;
    double b;
};

// Lab of an sRGB color; alpha is ignored.
Lab labFromArgb(Argb argb);

// labFromArgb within a few 1e-16 relative, about twice as fast: a cube
// root of our own where labFromArgb takes pow(t, 1/3), as the reference
// does. For comparisons that need not repeat the reference's last bits.
Lab labFromArgbQuickly(Argb argb);

// The opaque sRGB color nearest a Lab value, each channel rounded and
// clamped.
Argb argbFromLab(const Lab &lab);

// Squared Euclidean distance: what the quantizer compares.
inline double squaredDistance(const Lab &from, const Lab &to)
{
    const double dl = from.l - to.l;
    const double da = from.a - to.a;
    const double db = from.b - to.b;
    return dl * dl + da * da + db * db;
}

} // namespace huelark
