/*
 * Scores colors as theme seeds and picks a few with well separated hues. It first converts every
 * color to HCT and sums the populations by whole hue, then spreads each hue's share over its
 * neighbors, so that similar shades support one another. The scores built from those shares and
 * from chroma give a sorted list, from which a greedy pass picks with an ever smaller hue gap.
 */
#include "core/score/seed_score.h"

#include "core/cam/hct.h"
#include "core/scheme/js_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace huelark {
namespace {

constexpr double kTargetChroma = 48.0;
constexpr double kProportionWeight = 0.7;
constexpr double kChromaAboveWeight = 0.3;
constexpr double kChromaBelowWeight = 0.1;
constexpr double kCutoffChroma = 5.0;
constexpr double kCutoffProportion = 0.01;

struct Scored {
    Argb color;
    Hct hct;
    double score;
};

double hueDistance(double a, double b)
{
    // The shorter way round the circle: for 350 and 10 the plain difference is 340, and 180 - |340
    // - 180| = 20.
    return 180.0 - std::abs(std::abs(a - b) - 180.0);
}

} // namespace

std::vector<Argb> rankSeeds(std::span<const ColorPopulation> colors, const SeedScoreOptions &options)
{
    std::vector<Hct> hcts;
    hcts.reserve(colors.size());
    std::array<double, 360> huePopulation {};
    double populationSum = 0.0;
    for (const ColorPopulation &color : colors) {
        hcts.push_back(hctFromArgb(color.color));
        huePopulation[std::size_t(std::floor(hcts.back().hue))] += color.population;
        populationSum += color.population;
    }

    // Each hue's share spread over the 30 hues around it.
    std::array<double, 360> excited {};
    for (int hue = 0; hue < 360; ++hue) {
        // With no colors this is 0 / 0, but then the scoring loop never runs and the fallback is
        // returned.
        const double proportion = huePopulation[hue] / populationSum;
        // Covers hue - 14 to hue + 15. The double remainder wraps negative hues: -14 becomes 346.
        for (int i = hue - 14; i < hue + 16; ++i)
            excited[((i % 360) + 360) % 360] += proportion;
    }

    std::vector<Scored> scored;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Hct &hct = hcts[i];
        // Rounding can give 360, for example from 359.6, and the remainder brings that back to 0.
        const double proportion = excited[std::size_t(int(jsRound(hct.hue)) % 360)];
        if (options.filter && (hct.chroma < kCutoffChroma || proportion <= kCutoffProportion))
            continue;
        const double proportionScore = proportion * 100.0 * kProportionWeight;
        const double chromaWeight = hct.chroma < kTargetChroma ? kChromaBelowWeight : kChromaAboveWeight;
        // Negative below the target: chroma 28 costs 2 points, while chroma 68 earns 6. A
        // proportion of 0.5 is worth 35.
        const double chromaScore = (hct.chroma - kTargetChroma) * chromaWeight;
        scored.push_back({ colors[i].color, hct, proportionScore + chromaScore });
    }
    // Stable, so colors with equal scores keep their input order.
    std::stable_sort(
        scored.begin(), scored.end(), [](const Scored &a, const Scored &b) { return a.score > b.score; });

    std::vector<const Scored *> chosen;
    for (int apart = 90; apart >= 15; --apart) {
        // Each angle starts over from the best color, as picks made under a wider gap could block
        // a fuller set. If even 15 degrees gives too few, the picks of that last round stand.
        chosen.clear();
        for (const Scored &candidate : scored) {
            const bool tooClose = std::any_of(chosen.begin(), chosen.end(),
                [&](const Scored *c) { return hueDistance(candidate.hct.hue, c->hct.hue) < apart; });
            if (!tooClose)
                chosen.push_back(&candidate);
            if (int(chosen.size()) >= options.desired)
                break;
        }
        if (int(chosen.size()) >= options.desired)
            break;
    }

    std::vector<Argb> seeds;
    seeds.reserve(chosen.size() + 1);
    for (const Scored *c : chosen)
        seeds.push_back(c->color);
    if (seeds.empty())
        seeds.push_back(options.fallback);
    return seeds;
}

} // namespace huelark
