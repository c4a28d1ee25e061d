#pragma once

#include "css_matrices.h"
#include "cube_root.h"

#include <cmath>

// OKLab from D65 XYZ and back: two matrices with cube roots between them.
namespace huelark::colorspace {

inline Vec3 oklabFromXyzD65(const Vec3 &xyz)
{
    const Vec3 lms = multiply(xyz, matrices::xyzToLms);
    return multiply({ cubeRoot(lms[0]), cubeRoot(lms[1]), cubeRoot(lms[2]) }, matrices::lmsToOklab);
}

inline Vec3 xyzD65FromOklab(const Vec3 &oklab)
{
    const Vec3 lms = multiply(oklab, matrices::oklabToLms);
    return multiply(
        { lms[0] * lms[0] * lms[0], lms[1] * lms[1] * lms[1], lms[2] * lms[2] * lms[2] }, matrices::lmsToXyz);
}

} // namespace huelark::colorspace
