/*
 * Gives repeatable pseudo-random coordinates for color tests: a space's index in the table makes
 * the seed, the seed starts a generator, and the drawn fractions are stretched over that space's
 * three ranges. A generator holds its own state, so one space can be redrawn without the others.
 * Moving a table row changes its seed and so its colors.
 */
#pragma once

#include <array>
#include <cstdint>

namespace huelark::test {

// The random colors of tools/reference/random_colors.mjs, drawn the same way:
// splitmix64 from the space's seed, lo + (hi - lo) * u per coordinate.
// The benchmarks draw theirs the same way.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed)
        : m_state(seed)
    { }

    std::uint64_t next()
    {
        // Unsigned arithmetic wraps at 2^64, so the overflow here and in the products below is
        // well defined.
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // The top 53 bits fit a double exactly; divided by 2^53 they give at least 0 and less than 1.
    double unit() { return double(next() >> 11) / 9007199254740992.0; }

private:
    std::uint64_t m_state;
};

struct RandomSpace {
    const char *name;
    std::array<std::array<double, 2>, 3> ranges;
};

inline constexpr std::array<RandomSpace, 15> randomSpaces = { {
    { "srgb", { { { -0.05, 1.05 }, { -0.05, 1.05 }, { -0.05, 1.05 } } } },
    { "srgb-linear", { { { 0, 1 }, { 0, 1 }, { 0, 1 } } } },
    { "display-p3", { { { 0, 1 }, { 0, 1 }, { 0, 1 } } } },
    { "a98-rgb", { { { 0, 1 }, { 0, 1 }, { 0, 1 } } } },
    { "prophoto-rgb", { { { 0, 1 }, { 0, 1 }, { 0, 1 } } } },
    { "rec2020", { { { 0, 1 }, { 0, 1 }, { 0, 1 } } } },
    { "xyz-d65", { { { 0, 0.95 }, { 0, 1 }, { 0, 1.09 } } } },
    { "xyz-d50", { { { 0, 0.96 }, { 0, 1 }, { 0, 0.83 } } } },
    { "lab", { { { 0, 100 }, { -125, 125 }, { -125, 125 } } } },
    { "lch", { { { 0, 100 }, { 0, 150 }, { 0, 360 } } } },
    { "oklab", { { { 0, 1 }, { -0.4, 0.4 }, { -0.4, 0.4 } } } },
    { "oklch", { { { 0, 1 }, { 0, 0.4 }, { 0, 360 } } } },
    { "hsl", { { { 0, 360 }, { 0, 100 }, { 0, 100 } } } },
    { "hwb", { { { 0, 360 }, { 0, 100 }, { 0, 100 } } } },
    { "hsv", { { { 0, 360 }, { 0, 100 }, { 0, 100 } } } },
} };

inline constexpr std::uint64_t randomSeedOf(std::size_t spaceIndex)
{
    // Row 2, display-p3, starts from 0x5EED0002.
    return 0x5EED0000 + spaceIndex;
}

} // namespace huelark::test
