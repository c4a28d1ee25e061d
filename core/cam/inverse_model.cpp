#include "cam/inverse_model.h"

#include "cam/viewing_conditions.h"

#include <cmath>

namespace huelark {

const InverseConstants &inverseConstants()
{
    static const InverseConstants constants = [] {
        const ViewingConditions &vc = defaultViewingConditions();
        return InverseConstants { 1.0 / vc.chromaFactor, 1.0 / vc.c / vc.z, vc.aw, vc.nbb, vc.nc, vc.ncb };
    }();
    return constants;
}

double hueFactorP1(double hueRadians)
{
    const InverseConstants &k = inverseConstants();
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    return eHue * (50000.0 / 13.0) * k.nc * k.ncb;
}

} // namespace huelark
