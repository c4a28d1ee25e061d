#pragma once

#include "core/color/argb.h"
#include "core/quantize/pixel_counts.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace huelark {

// A color and how many pixels it stands for.
struct ColorPopulation {
    Argb color;
    std::uint32_t population;
};

// Weighted k-means in CIELAB: each distinct pixel color, weighted by its
// count, goes to its nearest cluster, and each cluster moves to its pixels'
// mean, ten rounds at most or until no pixel moves. Starts from the given
// clusters (at most maxColors of them are used); every pixel starts in a
// cluster drawn at random, from a generator with a fixed seed, so the
// result is the same on every run. A pixel changes cluster only when that
// brings it more than 3 units nearer. Returns each nonempty cluster's color
// (the first cluster of a color wins) and population, in cluster order.
// maxColors >= 1; starting must not be empty. roundDone, when given, is
// called after each round with the rounds done and the most there may be.
using RoundsDone = std::function<void(int done, int most)>;
std::vector<ColorPopulation> wsmeansQuantize(const PixelCounts &pixels, std::span<const Argb> starting,
    int maxColors, const RoundsDone &roundDone = {});

// The seed of the generator that draws the pixels' first clusters.
inline constexpr std::uint32_t kWsmeansRandomSeed = 42;

} // namespace huelark
