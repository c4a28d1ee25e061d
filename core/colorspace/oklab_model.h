#pragma once

#include "core/colorspace/css_matrices.h"
#include "core/colorspace/cube_root.h"

#include <cmath>

// OKLab from D65 XYZ (or linear sRGB) and back: two matrices with cube
// roots between them.
namespace huelark::colorspace {

// The cone responses of linear sRGB, whose cube roots OKLab's matrix takes.
inline Vec3 lmsFromLinearSrgb(const Vec3 &linear)
{
    return multiply(multiply(linear, matrices::linearSrgbToXyz), matrices::xyzToLms);
}

inline Vec3 oklabFromLmsRoots(const Vec3 &roots)
{
    return multiply(roots, matrices::lmsToOklab);
}

inline Vec3 oklabFromLms(const Vec3 &lms)
{
    return oklabFromLmsRoots({ cubeRoot(lms[0]), cubeRoot(lms[1]), cubeRoot(lms[2]) });
}

inline Vec3 oklabFromXyzD65(const Vec3 &xyz)
{
    return oklabFromLms(multiply(xyz, matrices::xyzToLms));
}

inline Vec3 oklabFromLinearSrgb(const Vec3 &linear)
{
    return oklabFromLms(lmsFromLinearSrgb(linear));
}

// Delta E OK: the Euclidean distance of two OKLab colors.
inline double oklabDistance(const Vec3 &a, const Vec3 &b)
{
    const double dl = a[0] - b[0];
    const double da = a[1] - b[1];
    const double db = a[2] - b[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

inline Vec3 xyzD65FromOklab(const Vec3 &oklab)
{
    const Vec3 lms = multiply(oklab, matrices::oklabToLms);
    return multiply(
        { lms[0] * lms[0] * lms[0], lms[1] * lms[1] * lms[1], lms[2] * lms[2] * lms[2] }, matrices::lmsToXyz);
}

} // namespace huelark::colorspace
