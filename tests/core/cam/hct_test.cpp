#include "core/cam/hct.h"

#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace huelark {
namespace {

TEST(HctTest, MatchesReferenceVectors)
{
    const auto lines = readJsonLines("hct.jsonl");
    ASSERT_GE(lines.size(), 300u);
    for (const auto &line : lines) {
        const Hct hct = hctFromArgb(argbFromHex8(line["argb"]));
        SCOPED_TRACE(line["argb"].get<std::string>());
        EXPECT_NEAR(hct.hue, line["hue"].get<double>(), 1e-9);
        EXPECT_NEAR(hct.chroma, line["chroma"].get<double>(), 1e-9);
        EXPECT_NEAR(hct.tone, line["tone"].get<double>(), 1e-9);
    }
}

// The hue alone must be the very double the full conversion gives: the
// scheme takes its palettes' hue from it.
TEST(HctTest, HueAloneIsTheSameDouble)
{
    for (std::uint32_t i = 0; i < 20000; ++i) {
        const Argb argb = 0xFF000000u | (i * 2654435761u >> 8);
        ASSERT_EQ(hueFromArgb(argb), hctFromArgb(argb).hue) << std::hex << argb;
    }
    EXPECT_EQ(hueFromArgb(0xFF000000), hctFromArgb(0xFF000000).hue);
}

TEST(HctTest, AlphaIsIgnored)
{
    for (const Argb rgb : { 0x000000u, 0x2196F3u, 0xFFEB3Bu, 0xFFFFFFu }) {
        const Hct opaque = hctFromArgb(0xFF000000 | rgb);
        for (const Argb alpha : { 0x00u, 0x01u, 0x80u }) {
            const Hct translucent = hctFromArgb((alpha << 24) | rgb);
            EXPECT_EQ(translucent.hue, opaque.hue);
            EXPECT_EQ(translucent.chroma, opaque.chroma);
            EXPECT_EQ(translucent.tone, opaque.tone);
        }
    }
}

TEST(HctTest, GreysAreSlightlyChromaticExceptBlack)
{
    // The default viewing conditions do not take sRGB white as neutral, so
    // grey chroma grows with lightness (0.25 at 010101, 2.87 at white).
    const Hct black = hctFromArgb(0xFF000000);
    EXPECT_EQ(black.chroma, 0.0);
    EXPECT_EQ(black.tone, 0.0);
    double previousChroma = 0.0;
    for (int v = 1; v < 256; ++v) {
        const Hct grey = hctFromArgb(argbFromRgb(v, v, v));
        SCOPED_TRACE(v);
        EXPECT_NEAR(grey.hue, 209.5, 0.5);
        EXPECT_GT(grey.chroma, previousChroma);
        EXPECT_LT(grey.chroma, 2.9);
        previousChroma = grey.chroma;
    }
    EXPECT_GT(hctFromArgb(0xFF010101).chroma, 0.25);
    EXPECT_NEAR(hctFromArgb(0xFFFFFFFF).tone, 100.0, 1e-9);
}

} // namespace
} // namespace huelark
