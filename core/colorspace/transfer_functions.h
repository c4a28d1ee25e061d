#pragma once

#include "core/colorspace/fast_math.h"

#include <cmath>

// The RGB spaces' transfer functions between encoded and linear values,
// extended to negative values by symmetry as CSS Color 4 extends them.
// Branch-free (both pieces computed, one picked), so that a loop over many
// values vectorises; the powers are fast::pow's.
namespace huelark::colorspace::transfer {

inline double srgbToLinear(double value)
{
    const double magnitude = std::fabs(value);
    const double curve = std::copysign(fast::pow12Fifths((magnitude + 0.055) * (1 / 1.055)), value);
    return magnitude <= 0.04045 ? value * (1 / 12.92) : curve;
}

inline double linearToSrgb(double value)
{
    const double magnitude = std::fabs(value);
    const double curve = std::copysign(1.055 * fast::pow(magnitude, 1 / 2.4) - 0.055, value);
    return magnitude > 0.0031308 ? curve : 12.92 * value;
}

inline double a98ToLinear(double value)
{
    return std::copysign(fast::pow(std::fabs(value), 563.0 / 256), value);
}

inline double linearToA98(double value)
{
    return std::copysign(fast::pow(std::fabs(value), 256.0 / 563), value);
}

inline double prophotoToLinear(double value)
{
    const double magnitude = std::fabs(value);
    const double curve = std::copysign(fast::pow(magnitude, 1.8), value);
    return magnitude <= 16.0 / 512 ? value * (1.0 / 16) : curve;
}

inline double linearToProphoto(double value)
{
    const double magnitude = std::fabs(value);
    const double curve = std::copysign(fast::pow(magnitude, 1 / 1.8), value);
    return magnitude >= 1.0 / 512 ? curve : 16 * value;
}

// Rec. 2020 as a plain 2.4 power (the display's, not the camera's curve).
inline double rec2020ToLinear(double value)
{
    return std::copysign(fast::pow12Fifths(std::fabs(value)), value);
}

inline double linearToRec2020(double value)
{
    return std::copysign(fast::pow(std::fabs(value), 1 / 2.4), value);
}

} // namespace huelark::colorspace::transfer
