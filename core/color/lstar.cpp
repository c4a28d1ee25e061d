#include "core/color/lstar.h"

#include "core/color/linear_rgb.h"

#include <cmath>

namespace huelark {
namespace {

// CIE constants in their exact rational form.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

} // namespace

double cieLabF(double t)
{
    return t > kEpsilon ? std::pow(t, 1.0 / 3.0) : (kKappa * t + 16.0) / 116.0;
}

double cieLabInvF(double ft)
{
    const double ft3 = ft * ft * ft;
    return ft3 > kEpsilon ? ft3 : (116.0 * ft - 16.0) / kKappa;
}

double yFromLstar(double lstar)
{
    return 100.0 * cieLabInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return cieLabF(y / 100.0) * 116.0 - 16.0;
}

Argb argbFromLstar(double lstar)
{
    const int channel = channelFromLinear(yFromLstar(lstar));
    return argbFromRgb(channel, channel, channel);
}

} // namespace huelark
