#pragma once

#include "core/cam/inverse_model.h"
#include "core/color/argb.h"

#include <optional>
#include <span>

namespace huelark {

// The solver's Newton iteration on CAM16 J for (hue, chroma) at luminance y
// (1e-4 < chroma, 0 < y < 100), computed with fast powers and a bound on
// how far each value may lie from the one the exactly computed iteration
// holds. Returns what the exact iteration returns (a color, or 0 when it
// leaves the sRGB gamut) whenever the bounds settle every decision and
// every output channel, and nullopt in the rare other cases.
std::optional<Argb> settledNewtonResult(const HueAngle &hue, double chroma, double y);

struct NewtonRequest {
    HueAngle hue;
    double chroma;
    double y;
};

// settledNewtonResult of each request (results as long as requests), the
// requests' rounds interleaved so that their chains of dependent
// operations overlap: several solves cost much less than one each.
void settledNewtonResults(std::span<const NewtonRequest> requests, std::span<std::optional<Argb>> results);

} // namespace huelark
