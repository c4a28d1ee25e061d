#pragma once

#include "core/colorspace/fast_math.h"

#include <cmath>

// The RGB spaces' transfer functions between encoded and linear values,
// extended to negative values by symmetry as CSS Color 4 extends them.
namespace huelark::colorspace::transfer {

// Branch-free (both pieces computed, one picked) with a power of our own, so
// that a loop over many colors vectorises (convertColors).
inline double srgbToLinear(double value)
{
    const double magnitude = std::fabs(value);
    const double curve = std::copysign(fast::pow12Fifths((magnitude + 0.055) * (1 / 1.055)), value);
    return magnitude <= 0.04045 ? value * (1 / 12.92) : curve;
}

inline double linearToSrgb(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude > 0.0031308)
        return std::copysign(1.055 * std::pow(magnitude, 1 / 2.4) - 0.055, value);
    return 12.92 * value;
}

inline double a98ToLinear(double value)
{
    return std::copysign(std::pow(std::fabs(value), 563.0 / 256), value);
}

inline double linearToA98(double value)
{
    return std::copysign(std::pow(std::fabs(value), 256.0 / 563), value);
}

inline double prophotoToLinear(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude <= 16.0 / 512)
        return value / 16;
    return std::copysign(std::pow(magnitude, 1.8), value);
}

inline double linearToProphoto(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 1.0 / 512)
        return std::copysign(std::pow(magnitude, 1 / 1.8), value);
    return 16 * value;
}

// Rec. 2020 as a plain 2.4 power (the display's, not the camera's curve).
inline double rec2020ToLinear(double value)
{
    return std::copysign(std::pow(std::fabs(value), 2.4), value);
}

inline double linearToRec2020(double value)
{
    return std::copysign(std::pow(std::fabs(value), 1 / 2.4), value);
}

} // namespace huelark::colorspace::transfer
