/*
 * Computes contrast ratios from relative luminances and grades them by color.
 */
#include "core/color/contrast.h"

#include "core/color/luminance.h"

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

Argb contrastLevelColor(double ratio)
{
    // Highest threshold first, since a ratio of 8 passes both tests; NaN passes neither and grades
    // poor.
    if (ratio >= 7.0)
        return contrastLevelGood;
    if (ratio >= 4.5)
        return contrastLevelFair;
    return contrastLevelPoor;
}

} // namespace huelark
