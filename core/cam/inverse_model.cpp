/*
 * Derives the inverse model's constants from the default viewing conditions once, on first use,
 * and feeds two of them into the hue factor.
 */
#include "core/cam/inverse_model.h"

#include "core/cam/cam16.h"
#include "core/cam/viewing_conditions.h"

#include <cmath>

namespace huelark {

const InverseConstants &inverseConstants()
{
    // Initialised exactly once even if threads race here; later calls only read it.
    static const InverseConstants constants = [] {
        const ViewingConditions &vc = defaultViewingConditions();
        return InverseConstants { 1.0 / vc.chromaFactor, 1.0 / vc.c / vc.z, vc.aw, vc.nbb, vc.nc, vc.ncb };
    }();
    return constants;
}

double hueFactorFromHue(double hueRadians)
{
    const InverseConstants &k = inverseConstants();
    // Cosine is periodic, so hueRadians needs no reduction to one turn first.
    return hueFactorFromEccentricity(eccentricityFromCosine(std::cos(hueRadians + 2.0)), k.nc, k.ncb);
}

} // namespace huelark
