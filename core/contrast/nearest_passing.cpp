#include "core/contrast/nearest_passing.h"

#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/contrast/composite.h"
#include "core/contrast/pair_contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace huelark {
namespace {

constexpr int kToneCount = 101;

// The whole tones in the order they are tried: nearest to tone first, and
// of two equally near the one further from awayFrom.
std::vector<int> tonesInOrder(double tone, double awayFrom)
{
    std::vector<int> tones(kToneCount);
    for (int t = 0; t < kToneCount; ++t)
        tones[std::size_t(t)] = t;
    std::stable_sort(tones.begin(), tones.end(), [tone, awayFrom](int a, int b) {
        const double da = std::abs(a - tone);
        const double db = std::abs(b - tone);
        if (da != db)
            return da < db;
        return std::abs(a - awayFrom) > std::abs(b - awayFrom);
    });
    return tones;
}

// The first candidate of color's hue and chroma that passes, trying tones
// in order.
template<typename Passes> std::optional<Argb> firstPassing(Argb color, double awayFrom, Passes passes)
{
    const Hct hct = hctFromArgb(color);
    for (const int tone : tonesInOrder(hct.tone, awayFrom)) {
        const Argb candidate = solveHct(hct.hue, hct.chroma, tone);
        if (passes(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

std::optional<Argb> nearestPassingText(Argb text, Argb background, ContrastTarget target)
{
    const Argb seen = compositeOver(text, background);
    return firstPassing(seen, hctFromArgb(background).tone,
        [&](Argb candidate) { return measurePair(candidate, background).reaches(target); });
}

std::optional<Argb> nearestPassingBackground(Argb text, Argb background, ContrastTarget target)
{
    const Argb opaqueBackground = background | 0xFF000000u;
    return firstPassing(opaqueBackground, hctFromArgb(compositeOver(text, background)).tone,
        [&](Argb candidate) { return measurePair(text, candidate).reaches(target); });
}

} // namespace huelark
