#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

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
