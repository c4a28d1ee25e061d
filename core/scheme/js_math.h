#pragma once

#include <cmath>

namespace huelark {

// Rounding and angle reduction as the scheme definitions state them (their
// published form is JavaScript): halves round up, toward +infinity.
inline double jsRound(double x)
{
    const double down = std::floor(x);
    return x - down >= 0.5 ? down + 1.0 : down;
}

// degrees reduced to [0, 360).
inline double sanitizedDegrees(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

} // namespace huelark
