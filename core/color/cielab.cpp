/*
 * Converts between sRGB colors and Lab by way of XYZ. Both forward conversions share one template
 * and differ only in the cube root behind f, while the way back inverts the same formulas. Both
 * directions must scale by the same white, or a round trip would shift colors.
 */
#include "core/color/cielab.h"

#include "core/color/linear_rgb.h"
#include "core/color/lstar.h"
#include "core/color/matrix3.h"
#include "core/color/xyz.h"
#include "core/colorspace/cube_root.h"

namespace huelark {
namespace {

constexpr Vec3 kWhite = { 95.047, 100.0, 108.883 };

// The inverse of the XYZ matrix, as Material writes it.
constexpr Matrix3 kLinrgbFromXyz = { {
    { 3.2413774792388685, -1.5376652402851851, -0.49885366846268053 },
    { -0.9691452513005321, 1.8758853451067872, 0.04156585616912061 },
    { 0.05562093689691305, -0.20395524564742123, 1.0571799111220335 },
} };

template<typename LabF> Lab labFromArgbWith(Argb argb, LabF f)
{
    const Xyz xyz = xyzFromArgb(argb);
    const double fx = f(xyz.x / kWhite[0]);
    const double fy = f(xyz.y / kWhite[1]);
    const double fz = f(xyz.z / kWhite[2]);
    // XYZ equal to the white makes all three f values 1, giving l = 100 and a = b = 0.
    return { 116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz) };
}

} // namespace

Lab labFromArgb(Argb argb)
{
    return labFromArgbWith(argb, cieLabF);
}

Lab labFromArgbQuickly(Argb argb)
{
    return labFromArgbWith(argb, [](double t) { return cieLabFWith(t, colorspace::cubeRoot); });
}

Argb argbFromLab(const Lab &lab)
{
    // fy comes first because a and b only hold offsets from it.
    const double fy = (lab.l + 16.0) / 116.0;
    const double fx = lab.a / 500.0 + fy;
    const double fz = fy - lab.b / 200.0;
    const Vec3 xyz = { cieLabInvF(fx) * kWhite[0], cieLabInvF(fy) * kWhite[1], cieLabInvF(fz) * kWhite[2] };
    const auto [red, green, blue] = multiply(xyz, kLinrgbFromXyz);
    return argbFromLinrgb(red, green, blue);
}

} // namespace huelark
