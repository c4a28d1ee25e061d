#include "core/quantize/wsmeans_quantizer.h"

#include "core/color/cielab.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace huelark {
namespace {

constexpr int kMaxRounds = 10;
constexpr double kMinimumMove = 3.0;

// mulberry32: uniform doubles in [0, 1) from 32-bit steps.
class Mulberry32 {
public:
    explicit Mulberry32(std::uint32_t seed)
        : m_state(seed)
    { }

    double next()
    {
        m_state += 0x6D2B79F5u;
        std::uint32_t t = m_state;
        t = (t ^ (t >> 15)) * (t | 1u);
        t ^= t + (t ^ (t >> 7)) * (t | 61u);
        return double(t ^ (t >> 14)) / 4294967296.0;
    }

private:
    std::uint32_t m_state;
};

} // namespace

std::vector<ColorPopulation> wsmeansQuantize(
    const PixelCounts &pixels, std::span<const Argb> starting, int maxColors)
{
    if (starting.empty())
        throw std::invalid_argument("wsmeansQuantize: no starting clusters");
    const std::size_t pointCount = pixels.colors.size();
    std::vector<Lab> points(pointCount);
    for (std::size_t i = 0; i < pointCount; ++i)
        points[i] = labFromArgb(pixels.colors[i]);

    const int clusterCount
        = int(std::min({ std::size_t(std::max(maxColors, 1)), pointCount, starting.size() }));
    std::vector<Lab> clusters(starting.size());
    for (std::size_t i = 0; i < starting.size(); ++i)
        clusters[i] = labFromArgb(starting[i]);

    Mulberry32 random(kWsmeansRandomSeed);
    std::vector<int> clusterOf(pointCount);
    for (int &cluster : clusterOf)
        cluster = int(std::floor(random.next() * clusterCount));

    // distances[i * clusterCount + j]: between clusters i and j, to skip
    // clusters that cannot be nearer (the triangle inequality, squared).
    std::vector<double> distances(std::size_t(clusterCount) * clusterCount, 0.0);
    std::vector<double> populations(clusterCount, 0.0);
    for (int round = 0; round < kMaxRounds; ++round) {
        for (int i = 0; i < clusterCount; ++i) {
            for (int j = i + 1; j < clusterCount; ++j) {
                const double distance = squaredDistance(clusters[i], clusters[j]);
                distances[std::size_t(j) * clusterCount + i] = distance;
                distances[std::size_t(i) * clusterCount + j] = distance;
            }
        }

        int moved = 0;
        for (std::size_t p = 0; p < pointCount; ++p) {
            const Lab &point = points[p];
            const int previous = clusterOf[p];
            const double previousDistance = squaredDistance(point, clusters[previous]);
            const double *fromPrevious = &distances[std::size_t(previous) * clusterCount];
            double nearest = previousDistance;
            int nearestCluster = -1;
            for (int j = 0; j < clusterCount; ++j) {
                if (fromPrevious[j] >= 4.0 * previousDistance)
                    continue;
                const double distance = squaredDistance(point, clusters[j]);
                if (distance < nearest) {
                    nearest = distance;
                    nearestCluster = j;
                }
            }
            if (nearestCluster >= 0
                && std::abs(std::sqrt(nearest) - std::sqrt(previousDistance)) > kMinimumMove) {
                ++moved;
                clusterOf[p] = nearestCluster;
            }
        }
        if (moved == 0 && round != 0)
            break;

        std::vector<Lab> sums(clusterCount, Lab { 0.0, 0.0, 0.0 });
        std::fill(populations.begin(), populations.end(), 0.0);
        for (std::size_t p = 0; p < pointCount; ++p) {
            const int cluster = clusterOf[p];
            const double count = pixels.counts[p];
            populations[cluster] += count;
            sums[cluster].l += points[p].l * count;
            sums[cluster].a += points[p].a * count;
            sums[cluster].b += points[p].b * count;
        }
        for (int i = 0; i < clusterCount; ++i) {
            const double count = populations[i];
            clusters[i] = count == 0.0 ? Lab { 0.0, 0.0, 0.0 }
                                       : Lab { sums[i].l / count, sums[i].a / count, sums[i].b / count };
        }
    }

    std::vector<ColorPopulation> result;
    std::unordered_set<Argb> seen;
    for (int i = 0; i < clusterCount; ++i) {
        if (populations[i] == 0.0)
            continue;
        const Argb color = argbFromLab(clusters[i]);
        if (seen.insert(color).second)
            result.push_back({ color, std::uint32_t(populations[i]) });
    }
    return result;
}

} // namespace huelark
