#include "color/contrast.h"

#include "color/luminance.h"

#include <algorithm>

namespace huelark {

double contrastRatioOfLuminances(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double contrastRatio(Argb a, Argb b)
{
    return contrastRatioOfLuminances(relativeLuminance(a), relativeLuminance(b));
}

} // namespace huelark
