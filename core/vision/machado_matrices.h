#pragma once

#include "core/color/matrix3.h"
#include "core/vision/deficiency.h"

#include <array>

namespace huelark {

// The simulation matrices of Machado, Oliveira and Fernandes (2009) for one
// anomaly at severities 0.0, 0.1 ... 1.0, acting on linear-light sRGB.
using MachadoTable = std::array<Matrix3, 11>;

// The published table of protan, deutan or tritan. Throws
// std::invalid_argument for achromatopsia, which has none.
const MachadoTable &machadoTable(Deficiency deficiency);

// The matrix at severity 0..1: the table's entry where severity is a tenth,
// else the linear blend of the two entries around it. Throws
// std::invalid_argument for achromatopsia or a severity outside 0..1 (NaN
// included).
Matrix3 machadoMatrix(Deficiency deficiency, double severity);

} // namespace huelark
