#pragma once

#include "core/color/argb.h"
#include "core/color/matrix3.h"

namespace huelark {

// How far apart two colors look, as the Euclidean distance of their OKLab
// coordinates (Björn Ottosson's perceptual space, L from 0 to 1). Alpha is
// ignored: a search asks for the color, not its opacity.
class NearColor {
public:
    // Colors closer than this to the wanted one count as near: about three
    // just-noticeable differences (one is about 0.02). Material blue 500
    // finds blue 600 (0.041) and light blue 500 (0.051), not blue 700
    // (0.095) or cyan 500 (0.126).
    static constexpr float threshold = 0.06f;

    explicit NearColor(Argb wanted);

    // The distance from the wanted color.
    float distanceTo(Argb color) const;

private:
    Vec3 m_wanted;
};

} // namespace huelark
