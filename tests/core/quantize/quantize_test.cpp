/*
 * Feeds generated pixel lists to the counter and to two quantizers and checks the results by their
 * properties: counts equal to a plain hash-map count, no more colors than the limit, and
 * populations that add up to the number of pixels. wuQuantize takes counted colors, so its inputs
 * go through countPixels first, while celebiQuantize takes the pixels themselves.
 */
#include "core/quantize/celebi_quantizer.h"
#include "core/quantize/pixel_counts.h"
#include "core/quantize/wu_quantizer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <unordered_map>

namespace huelark {
namespace {

// Distinct colors in order of first occurrence, counted the plain way.
PixelCounts countedPlainly(const std::vector<Argb> &pixels)
{
    PixelCounts expected;
    std::unordered_map<Argb, std::size_t> index;
    for (Argb pixel : pixels) {
        // emplace leaves a known color's index unchanged, so it->second is its first place either
        // way: pixels A, B, A give colors A, B and counts 2, 1.
        const auto [it, added] = index.emplace(pixel, expected.colors.size());
        if (added) {
            expected.colors.push_back(pixel);
            expected.counts.push_back(0);
        }
        ++expected.counts[it->second];
    }
    return expected;
}

TEST(PixelCountsTest, DistinctColorsKeepTheirFirstOccurrenceOrder)
{
    // Small lists (a growing hash table) and large ones of one alpha (a
    // slot per RGB value), with colors repeated far apart; a large list
    // with two alphas goes back to the table.
    for (const auto &[size, distinct, alphas] : { std::tuple { 20000, 5000u, 1u },
             std::tuple { 4300000, 300000u, 1u }, std::tuple { 4300000, 300000u, 2u } }) {
        std::vector<Argb> pixels(static_cast<std::size_t>(size));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The value after the remainder repeats only every `distinct` pixels, so equal colors
            // lie far apart: pixels 0 and 5000 match in the first list. The shift by 8 leaves 24
            // bits and keeps the alpha byte free.
            const Argb color = Argb(i * 2654435761u % distinct) * 0x9E3779B1u >> 8;
            pixels[i] = (alphas == 1 || i % 3 ? 0xFF000000u : 0x80000000u) | color;
        }
        const PixelCounts counts = countPixels(pixels);
        const PixelCounts expected = countedPlainly(pixels);
        EXPECT_EQ(counts.colors, expected.colors) << size << ' ' << alphas;
        EXPECT_EQ(counts.counts, expected.counts) << size << ' ' << alphas;
    }
}

TEST(WuQuantizerTest, FewColorsComeBackExactlyAndManyAreCutToTheLimit)
{
    const PixelCounts three
        = countPixels(std::vector<Argb> { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF0000 });
    auto colors = wuQuantize(three, 128);
    // Sorted because the test makes no demand on the order of the result.
    std::sort(colors.begin(), colors.end());
    EXPECT_EQ(colors, (std::vector<Argb> { 0xFF0000FF, 0xFF00FF00, 0xFFFF0000 }));

    std::vector<Argb> ramp;
    // Each step adds 0x030A03, which gives 85 distinct colors below 0x1000000, more than the
    // largest limit of 16.
    for (Argb v = 0; v < 0x1000000; v += 0x010101 * 3 + 0x0700)
        ramp.push_back(0xFF000000u | v);
    for (int limit : { 1, 2, 16 })
        EXPECT_EQ(wuQuantize(countPixels(ramp), limit).size(), std::size_t(limit)) << limit;
}

TEST(CelebiQuantizerTest, PopulationsCoverEveryPixelAndRunsAgree)
{
    std::vector<Argb> pixels(20000);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | Argb(i * 7919 % 0x1000000) * 37;
    const auto first = celebiQuantize(pixels, 128);
    ASSERT_FALSE(first.empty());
    EXPECT_LE(first.size(), 128u);
    const auto total = std::accumulate(first.begin(), first.end(), std::uint64_t(0),
        [](auto sum, const auto &c) { return sum + c.population; });
    EXPECT_EQ(total, pixels.size());
    std::vector<double> progress;
    // This run also passes a progress callback, so the equal results below show both that runs
    // repeat and that reporting does not change the outcome.
    const auto second = celebiQuantize(pixels, 128, [&](double done) { progress.push_back(done); });
    ASSERT_GE(progress.size(), 4u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].color, first[i].color);
        EXPECT_EQ(second[i].population, first[i].population);
    }
    EXPECT_TRUE(celebiQuantize({}, 128).empty());
}

} // namespace
} // namespace huelark
