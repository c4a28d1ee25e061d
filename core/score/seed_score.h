#pragma once

#include "core/color/argb.h"
#include "core/quantize/wsmeans_quantizer.h"

#include <span>
#include <vector>

namespace huelark {

struct SeedScoreOptions {
    // How many seeds to pick, 1 or more.
    int desired = 4;
    // Leave out colors of chroma below 5 and hues under 1 % of the pixels.
    bool filter = true;
    // The answer when nothing is left.
    Argb fallback = 0xFF4285F4;
};

// Material's ranking of an image's colors as theme seeds: a color scores
// by how much of the image lies within 15 degrees of its hue (70 %) and by
// its chroma's distance from 48 (above: 0.3 a unit, below: 0.1). The best
// are picked so that no two hues lie closer than some angle, the largest
// from 90 down to 15 degrees that still gives the desired count. Best
// first; at most desired colors, at least one (the fallback).
std::vector<Argb> rankSeeds(std::span<const ColorPopulation> colors, const SeedScoreOptions &options = {});

} // namespace huelark
