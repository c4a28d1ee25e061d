#include "core/quantize/celebi_quantizer.h"
#include "core/quantize/pixel_counts.h"
#include "core/quantize/wu_quantizer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace huelark {
namespace {

TEST(PixelCountsTest, DistinctColorsKeepTheirFirstOccurrenceOrderThroughGrowth)
{
    // Enough colors to grow the table several times; each color i appears
    // i % 3 + 1 times, the repeats after all first occurrences.
    std::vector<Argb> pixels;
    for (Argb i = 0; i < 5000; ++i)
        pixels.push_back(0xFF000000u | (i * 2654435761u >> 8));
    for (int round = 1; round < 3; ++round) {
        for (Argb i = 0; i < 5000; ++i) {
            if (int(i % 3) >= round)
                pixels.push_back(0xFF000000u | (i * 2654435761u >> 8));
        }
    }
    const PixelCounts counts = countPixels(pixels);
    ASSERT_EQ(counts.colors.size(), 5000u);
    for (Argb i = 0; i < 5000; ++i) {
        EXPECT_EQ(counts.colors[i], 0xFF000000u | (i * 2654435761u >> 8));
        EXPECT_EQ(counts.counts[i], i % 3 + 1) << i;
    }
}

TEST(WuQuantizerTest, FewColorsComeBackExactlyAndManyAreCutToTheLimit)
{
    const PixelCounts three
        = countPixels(std::vector<Argb> { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF0000 });
    auto colors = wuQuantize(three, 128);
    std::sort(colors.begin(), colors.end());
    EXPECT_EQ(colors, (std::vector<Argb> { 0xFF0000FF, 0xFF00FF00, 0xFFFF0000 }));

    std::vector<Argb> ramp;
    for (Argb v = 0; v < 0x1000000; v += 0x010101 * 3 + 0x0700)
        ramp.push_back(0xFF000000u | v);
    for (int limit : { 1, 2, 16 })
        EXPECT_EQ(wuQuantize(countPixels(ramp), limit).size(), std::size_t(limit)) << limit;
}

TEST(CelebiQuantizerTest, PopulationsCoverEveryPixelAndRunsAgree)
{
    std::vector<Argb> pixels;
    for (int i = 0; i < 20000; ++i)
        pixels.push_back(0xFF000000u | Argb(i * 7919 % 0x1000000) * 37);
    const auto first = celebiQuantize(pixels, 128);
    ASSERT_FALSE(first.empty());
    EXPECT_LE(first.size(), 128u);
    const auto total = std::accumulate(first.begin(), first.end(), std::uint64_t(0),
        [](auto sum, const auto &c) { return sum + c.population; });
    EXPECT_EQ(total, pixels.size());
    const auto second = celebiQuantize(pixels, 128);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].color, first[i].color);
        EXPECT_EQ(second[i].population, first[i].population);
    }
    EXPECT_TRUE(celebiQuantize({}, 128).empty());
}

} // namespace
} // namespace huelark
