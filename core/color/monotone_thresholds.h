#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>

namespace huelark {

// Exact replacements for pow-based roundings: a monotone step function of a
// double is the number of its step thresholds at or below the input, and
// each threshold is found once by bisecting the double bit patterns.

// The smallest double in (low, high] at which `holds` is true, for a
// predicate that is false at low, true at high and never turns false again
// in between. low and high must be >= 0 (their bit patterns then sort like
// their values).
template<typename Predicate> double firstDoubleWhere(double low, double high, Predicate holds)
{
    auto lo = std::bit_cast<std::uint64_t>(low);
    auto hi = std::bit_cast<std::uint64_t>(high);
    while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        if (holds(std::bit_cast<double>(mid)))
            hi = mid;
        else
            lo = mid;
    }
    return std::bit_cast<double>(hi);
}

// How many of the ascending thresholds are <= value (0 for NaN); branch-free
// so that unpredictable inputs cost no mispredictions.
inline int countAtOrBelow(std::span<const double> thresholds, double value)
{
    const double *base = thresholds.data();
    std::size_t size = thresholds.size();
    while (size > 1) {
        const std::size_t half = size / 2;
        base = base[half] <= value ? base + half : base;
        size -= half;
    }
    return int(base - thresholds.data()) + (size == 1 && *base <= value ? 1 : 0);
}

} // namespace huelark

namespace huelark {

// The 255 linear values (0..100) from which stepped(x, i) holds, i = 0..254,
// for a predicate that turns true once as x grows: the steps of an 8-bit
// channel in linear light.
template<typename Stepped> std::array<double, 255> linearSteps(Stepped stepped)
{
    std::array<double, 255> steps {};
    for (int i = 0; i < 255; ++i)
        steps[i] = firstDoubleWhere(0.0, 100.0, [&](double x) { return stepped(x, i); });
    return steps;
}

// countAtOrBelow for 255 ascending thresholds that lie in [0, 100] (the
// linear-light steps of an 8-bit channel): for values in [0, 100) one table
// read and four comparisons instead of eight dependent ones.
class LinearStepCounter {
public:
    explicit LinearStepCounter(const std::array<double, 255> &thresholds)
        : m_thresholds(thresholds)
    {
        std::array<int, kBuckets + 1> inBucket {};
        for (const double threshold : thresholds) {
            if (!(threshold >= 0.0 && threshold <= 100.0))
                throw std::logic_error("LinearStepCounter: a threshold lies outside 0..100");
            ++inBucket[bucketOf(threshold)];
        }
        int below = 0;
        for (int bucket = 0; bucket < kBuckets; ++bucket) {
            if (inBucket[bucket] > kPerBucket)
                throw std::logic_error("LinearStepCounter: thresholds too dense for its buckets");
            m_below[bucket] = std::uint8_t(below);
            below += inBucket[bucket];
        }
        std::copy(thresholds.begin(), thresholds.end(), m_padded.begin());
        std::fill(m_padded.begin() + 255, m_padded.end(), std::numeric_limits<double>::infinity());
    }

    int operator()(double value) const
    {
        if (!(value >= 0.0 && value < 100.0))
            return countAtOrBelow(m_thresholds, value);
        // Thresholds in earlier buckets are below value and those in later
        // ones above it (bucketOf is monotone), so only this bucket's few
        // need comparing.
        const int below = m_below[bucketOf(value)];
        const double *candidates = &m_padded[below];
        return below + int(candidates[0] <= value) + int(candidates[1] <= value) + int(candidates[2] <= value)
            + int(candidates[3] <= value);
    }

    const std::array<double, 255> &thresholds() const { return m_thresholds; }

private:
    static constexpr int kBuckets = 1024;
    static constexpr int kPerBucket = 4;

    static int bucketOf(double value) { return int(value * (kBuckets / 100.0)); }

    std::array<double, 255> m_thresholds;
    std::array<std::uint8_t, kBuckets> m_below {};
    std::array<double, 255 + kPerBucket> m_padded {};
};

} // namespace huelark
