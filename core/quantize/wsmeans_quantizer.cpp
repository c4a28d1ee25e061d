#include "core/quantize/wsmeans_quantizer.h"

#include "core/color/cielab.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <thread>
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

// body(begin, end) over consecutive parts of 0..count, on up to eight
// threads when there is enough work; the sum of what the parts return.
template<typename Body> int splitAmongThreads(std::size_t count, const Body &body)
{
    constexpr std::size_t minimumPart = 32768;
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), 8), 1, count / minimumPart + 1);
    if (threads == 1)
        return body(0, count);
    std::vector<int> results(threads, 0);
    std::vector<std::thread> workers;
    const std::size_t part = (count + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(
            [&, t] { results[t] = body(std::min(count, t * part), std::min(count, (t + 1) * part)); });
    results[0] = body(0, std::min(count, part));
    for (std::thread &worker : workers)
        worker.join();
    return std::accumulate(results.begin(), results.end(), 0);
}

} // namespace

std::vector<ColorPopulation> wsmeansQuantize(
    const PixelCounts &pixels, std::span<const Argb> starting, int maxColors, const RoundsDone &roundDone)
{
    if (starting.empty())
        throw std::invalid_argument("wsmeansQuantize: no starting clusters");
    const std::size_t pointCount = pixels.colors.size();
    std::vector<Lab> points(pointCount);
    splitAmongThreads(pointCount, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            points[i] = labFromArgb(pixels.colors[i]);
        return 0;
    });

    const int clusterCount
        = int(std::min({ std::size_t(std::max(maxColors, 1)), pointCount, starting.size() }));
    std::vector<Lab> clusters(starting.size());
    for (std::size_t i = 0; i < starting.size(); ++i)
        clusters[i] = labFromArgb(starting[i]);

    Mulberry32 random(kWsmeansRandomSeed);
    std::vector<int> clusterOf(pointCount);
    for (int &cluster : clusterOf)
        cluster = int(std::floor(random.next() * clusterCount));

    // distances[i * clusterCount + j]: between clusters i and j; nearest[i *
    // clusterCount + k]: the k-th nearest cluster to i. A cluster j cannot
    // be nearer to a point than the point's own cluster c when
    // distance(c, j) >= 4 distance(point, c) (the triangle inequality,
    // squared), so walking c's neighbors nearest first can stop at the
    // first such one. Ties go to the lower index, as a walk in index order
    // taking only strictly nearer clusters would have it.
    const std::size_t k = std::size_t(clusterCount);
    std::vector<double> distances(k * k, 0.0);
    std::vector<int> nearest(k * k);
    std::vector<double> populations(k, 0.0);
    for (int round = 0; round < kMaxRounds; ++round) {
        for (std::size_t i = 0; i < k; ++i) {
            for (std::size_t j = i + 1; j < k; ++j) {
                const double distance = squaredDistance(clusters[i], clusters[j]);
                distances[j * k + i] = distance;
                distances[i * k + j] = distance;
            }
        }
        for (std::size_t i = 0; i < k; ++i) {
            int *order = &nearest[i * k];
            std::iota(order, order + k, 0);
            const double *from = &distances[i * k];
            std::sort(order, order + k,
                [from](int a, int b) { return from[a] < from[b] || (from[a] == from[b] && a < b); });
        }

        // Each point's move depends on the clusters only, so the points are
        // split among threads; the result is the same for any split.
        const auto assign = [&](std::size_t begin, std::size_t end) {
            int moved = 0;
            for (std::size_t p = begin; p < end; ++p) {
                const Lab &point = points[p];
                const int previous = clusterOf[p];
                const double previousDistance = squaredDistance(point, clusters[previous]);
                const double *fromPrevious = &distances[std::size_t(previous) * k];
                const int *order = &nearest[std::size_t(previous) * k];
                const double reach = 4.0 * previousDistance;
                double nearestDistance = previousDistance;
                int nearestCluster = -1;
                for (std::size_t n = 0; n < k; ++n) {
                    const int j = order[n];
                    if (fromPrevious[j] >= reach)
                        break;
                    const double distance = squaredDistance(point, clusters[j]);
                    if (distance < nearestDistance || (distance == nearestDistance && nearestCluster > j)) {
                        nearestDistance = distance;
                        nearestCluster = j;
                    }
                }
                if (nearestCluster >= 0
                    && std::abs(std::sqrt(nearestDistance) - std::sqrt(previousDistance)) > kMinimumMove) {
                    ++moved;
                    clusterOf[p] = nearestCluster;
                }
            }
            return moved;
        };
        const int moved = splitAmongThreads(pointCount, assign);
        if (roundDone)
            roundDone(round + 1, kMaxRounds);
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
