#include "core/vision/oklab_distance.h"

#include <cmath>

namespace huelark {
namespace {

// Ottosson's published matrices: linear sRGB to cone responses, and the
// cube-rooted responses to L, a, b.
constexpr Matrix3 kLmsFromLinear = { {
    { 0.4122214708, 0.5363325363, 0.0514459929 },
    { 0.2119034982, 0.6806995451, 0.1073969566 },
    { 0.0883024619, 0.2817188376, 0.6299787005 },
} };
constexpr Matrix3 kLabFromLms = { {
    { 0.2104542553, 0.7936177850, -0.0040720468 },
    { 1.9779984951, -2.4285922050, 0.4505937099 },
    { 0.0259040371, 0.7827717662, -0.8086757660 },
} };

} // namespace

Vec3 oklabFromLinear(const Vec3 &linear)
{
    const Vec3 lms = multiply(linear, kLmsFromLinear);
    return multiply({ std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2]) }, kLabFromLms);
}

double oklabDistance(const Vec3 &a, const Vec3 &b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

} // namespace huelark
