/*
 * Checks the APCA contrast figure against stored reference results and fixed values, then the two
 * steps around it. compositeOver turns translucent text into the opaque color seen over its
 * background, and measurePair takes both the WCAG ratio and the APCA value from that seen color.
 * The figure is signed and depends on which color is the text, so the order of arguments matters
 * throughout.
 */
#include "core/contrast/apca.h"
#include "core/contrast/composite.h"
#include "core/contrast/pair_contrast.h"

#include "argb_matcher.h"
#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace huelark {
namespace {

// 100,000 random pairs, a quarter with translucent text, measured by
// apca-w3's calcAPCA (tools/reference/accessibility_vectors.mjs). V8's pow
// differs from glibc's in the last bit now and then; nothing more, so the
// bound is far tighter than 1e-9.
TEST(Apca, MatchesTheReferenceOnRandomPairs)
{
    const auto lines = readJsonLines("apca.jsonl");
    ASSERT_EQ(lines.size(), 100000u);
    int translucent = 0;
    int worst = -1;
    double worstError = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Argb text = argbFromHex8(lines[i][0]);
        // The background is stored without alpha, so FF is put in front to make the eight digits.
        const Argb background = argbFromHex8("FF" + lines[i][1].get<std::string>());
        const double error = std::abs(apcaContrast(text, background) - lines[i][2].get<double>());
        translucent += isOpaque(text) ? 0 : 1;
        if (error > worstError) {
            worstError = error;
            worst = int(i);
        }
    }
    EXPECT_GT(translucent, 20000);
    // The message is built only when the check fails. By then an error above 0 has been seen and
    // worst holds its row, so the starting -1 is not used as an index.
    EXPECT_LE(worstError, 1e-12) << "worst at " << lines[std::size_t(worst)].dump();
}

TEST(Apca, PublishedValues)
{
    // Dark text on a lighter background gives a positive value, light on dark a negative one.
    // Swapping the colors changes more than the sign: the first two rows give 63.06 and -68.54.
    const struct {
        Argb text;
        Argb background;
        double lc;
    } cases[] = {
        { 0xFF888888, 0xFFFFFFFF, 63.056469930209424 },
        { 0xFFFFFFFF, 0xFF888888, -68.54146436644962 },
        { 0xFF000000, 0xFFAAAAAA, 58.146262578561334 },
        { 0xFF112233, 0xFFDDEEFF, 91.66830811481631 },
        { 0xFF112233, 0xFF444444, 8.32326136957393 },
    };
    for (const auto &c : cases)
        EXPECT_NEAR(apcaContrast(c.text, c.background), c.lc, 1e-9)
            << std::hex << c.text << " on " << c.background;
}

TEST(Apca, ClipsLowContrastToZeroAndIgnoresBackgroundAlpha)
{
    EXPECT_EQ(apcaContrast(0xFF777777, 0xFF777777), 0.0);
    EXPECT_EQ(apcaContrast(0xFF7A7A7A, 0xFF777777), 0.0); // under the clip
    EXPECT_EQ(apcaContrast(0xFF000000, 0x00FFFFFF), apcaContrast(0xFF000000, 0xFFFFFFFF));
    EXPECT_GT(apcaContrast(0xFF000000, 0xFFFFFFFF), 106.0);
    EXPECT_LT(apcaContrast(0xFFFFFFFF, 0xFF000000), -107.0);
}

TEST(Composite, BlendsEncodedChannelsRoundingHalfUp)
{
    const struct {
        Argb top;
        Argb bottom;
        Argb seen;
    } cases[] = {
        { 0xFF123456, 0xFFFFFFFF, 0xFF123456 }, // opaque: unchanged
        { 0x00123456, 0xFFABCDEF, 0xFFABCDEF }, // transparent: the bottom
        { 0x80000000, 0xFFFFFFFF, 0xFF7F7F7F }, // 255 * 127/255
        { 0x7F000000, 0xFFFFFFFF, 0xFF808080 }, { 0x80FFFFFF, 0xFF000000, 0xFF808080 }, // 128.0 exactly
        { 0x80FF0000, 0x00000000, 0xFF800000 }, // bottom alpha ignored
    };
    // The result is opaque in each row. 0x80FF0000 over transparent black has red 255 * 128/255 =
    // 128, so 0xFF800000.
    for (const auto &c : cases)
        EXPECT_THAT(compositeOver(c.top, c.bottom), argbEq(c.seen))
            << std::hex << c.top << " over " << c.bottom;
}

TEST(PairContrast, BothMeasuresTakeTheTextAsSeen)
{
    // Half-transparent black on white is seen as #7F7F7F.
    const PairContrast pair = measurePair(0x80000000, 0xFFFFFFFF);
    EXPECT_THAT(pair.seenText, argbEq(0xFF7F7F7F));
    const PairContrast opaque = measurePair(0xFF7F7F7F, 0xFFFFFFFF);
    // Exact equality is meant: both pairs are measured from the same seen color, so not even the
    // last bit may differ.
    EXPECT_EQ(pair.wcagRatio, opaque.wcagRatio);
    EXPECT_EQ(pair.apcaLc, opaque.apcaLc);
    EXPECT_NEAR(pair.wcagRatio, 4.0, 0.05);
}

} // namespace
} // namespace huelark
