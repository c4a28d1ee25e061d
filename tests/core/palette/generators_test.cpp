/*
 * Checks the three palette generators entry by entry, mostly by solving the expected colors again
 * from the seed's hue, chroma and tone. The high fidelity and standard generators return the same
 * eight roles, while generateContrastPairs returns two mirrored halves of a header and three pairs
 * with a spacer between them. The tests read entries by position, so a change in the order of the
 * entries breaks them even if the colors are right.
 */
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/color/contrast.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace huelark {
namespace {

std::vector<std::string> names(const EntryList &entries)
{
    std::vector<std::string> out;
    for (const PaletteEntry &entry : entries)
        out.push_back(entry.text("name"));
    return out;
}

// The order matters: the tests below use index 0 for Primary, 3 for Secondary, 5 for Tertiary and
// 7 for Error.
const std::vector<std::string> roleNames { "Primary", "On Primary", "Primary Container", "Secondary",
    "On Secondary", "Tertiary", "Background", "Error" };

TEST(HighFidelityPalette, DefaultSeed)
{
    const Argb seed = 0xFF2196F3;
    const EntryList entries = generateHighFidelityPalette(seed);
    EXPECT_EQ(names(entries), roleNames);
    const Hct hct = hctFromArgb(seed);
    // Primary is the seed itself, not a color solved again from its hue, chroma and tone, which is
    // why its alpha can survive.
    EXPECT_EQ(entries[0].color("color"), seed);
    EXPECT_EQ(entries[1].color("color"), 0xFFFFFFFFu);
    EXPECT_EQ(entries[2].color("color"), solveHct(hct.hue, hct.chroma, 90));
    // Tone 60.43 is cut to 60.
    EXPECT_EQ(entries[3].color("color"), solveHct(hct.hue, hct.chroma / 3, 60));
    EXPECT_EQ(entries[4].color("color"), 0xFFFFFFFFu);
    // Tertiary turns the hue by 60 degrees and halves the chroma; Secondary above keeps the hue
    // and takes a third.
    EXPECT_EQ(entries[5].color("color"), solveHct(hct.hue + 60, hct.chroma / 2, 60));
    EXPECT_EQ(entries[7].color("color"), 0xFFB00020u);
}

TEST(HighFidelityPalette, BlackAndGreySeeds)
{
    // Black is the one color of chroma 0: every palette is grey and the
    // tertiary hue shift changes nothing.
    const EntryList black = generateHighFidelityPalette(0xFF000000);
    EXPECT_EQ(black[3].color("color"), 0xFF000000u);
    EXPECT_EQ(black[5].color("color"), 0xFF000000u);
    for (const PaletteEntry &entry : black) {
        const Argb c = entry.color("color");
        // Error is a fixed red that does not depend on the seed, so it is left out of the grey
        // check.
        if (entry.text("name") != "Error") {
            EXPECT_TRUE(redFromArgb(c) == greenFromArgb(c) && greenFromArgb(c) == blueFromArgb(c))
                << std::hex << c;
        }
    }

    // Other sRGB greys keep a little chroma: their roles at the seed's tone are
    // near-grey neighbours of the seed.
    const EntryList grey = generateHighFidelityPalette(0xFF9E9E9E);
    for (std::size_t i : { 3u, 5u }) {
        const Argb c = grey[i].color("color");
        // Allows channels from 156 to 160 around 158.
        for (int channel : { redFromArgb(c), greenFromArgb(c), blueFromArgb(c) })
            EXPECT_NEAR(channel, 0x9E, 2) << std::hex << c;
    }
}

TEST(StandardPalette, RolesOfTheLightScheme)
{
    const EntryList entries = generateStandardPalette(0xFF2196F3);
    EXPECT_EQ(names(entries), roleNames);
    // Unlike the high fidelity palette, Primary is not the seed 0xFF2196F3 but a color derived
    // from it.
    EXPECT_EQ(entries[0].color("color"), 0xFF36618Eu);
    EXPECT_EQ(entries[1].color("color"), 0xFFFFFFFFu);
    EXPECT_EQ(entries[7].color("color"), 0xFFBA1A1Au);
}

TEST(Palettes, SeedAlphaStaysOnlyInPrimaryAndHeaders)
{
    const Argb translucent = 0x402196F3;
    const Argb opaque = 0xFF2196F3;
    const Argb second = 0xFFF44336;

    EntryList highFidelity = generateHighFidelityPalette(translucent);
    EXPECT_EQ(highFidelity[0].color("color"), translucent);
    // Once Primary is replaced by its opaque form the lists must be equal, which shows that the
    // alpha 0x40 reached no other entry.
    highFidelity[0] = colorEntry("Primary", opaque);
    EXPECT_EQ(highFidelity, generateHighFidelityPalette(opaque));

    // Equal without any replacement: here even Primary ignores the seed's alpha.
    EXPECT_EQ(generateStandardPalette(translucent), generateStandardPalette(opaque));

    EntryList pairs = generateContrastPairs(translucent, second, "");
    EXPECT_EQ(pairs[0].text("bgColorHex"), "402196F3");
    // The second header swaps the two colors, so the seed is its text color. Both headers have to
    // be replaced before the lists can be compared.
    EXPECT_EQ(pairs[5].text("fgColorHex"), "402196F3");
    pairs[0] = headerEntry(opaque, second);
    pairs[5] = headerEntry(second, opaque);
    EXPECT_EQ(pairs, generateContrastPairs(opaque, second, ""));
}

TEST(ContrastPairs, WithoutSecondColorOnlyTheMessage)
{
    const EntryList entries = generateContrastPairs(0xFF2196F3, std::nullopt, "Scegli un secondo colore");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind(), EntryKind::Message);
    // The text comes from the caller and is passed on unchanged, so translation stays outside the
    // generator.
    EXPECT_EQ(entries[0].text("text"), "Scegli un secondo colore");
}

TEST(ContrastPairs, LayoutAndSearchDirections)
{
    const Argb seed = 0xFF4CAF50;
    const Argb second = 0xFF3F51B5;
    const EntryList entries = generateContrastPairs(seed, second, "");
    // Nine entries: the first half at 0 to 3, the spacer at 4 and the second half at 5 to 8.
    const std::vector<EntryKind> kinds { EntryKind::Header, EntryKind::Pair, EntryKind::Pair, EntryKind::Pair,
        EntryKind::Spacer, EntryKind::Header, EntryKind::Pair, EntryKind::Pair, EntryKind::Pair };
    ASSERT_EQ(entries.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(entries[i].kind(), kinds[i]) << i;
    EXPECT_EQ(entries[5].text("bgColorHex"), "FF3F51B5");
    EXPECT_EQ(entries[5].text("fgColorHex"), "FF4CAF50");

    // The first half's backgrounds are the seed's roles at its own tone; its
    // text colors come from the second color's own hue and chroma.
    const Hct s = hctFromArgb(seed);
    const Hct x = hctFromArgb(second);
    // Cut, not rounded, to match the generator: 60.43 and 60.9 would both give 60.
    const int t = int(s.tone);
    EXPECT_EQ(entries[1].color("bg"), solveHct(s.hue, s.chroma, t));
    EXPECT_EQ(entries[2].color("bg"), solveHct(s.hue, s.chroma / 3, t));
    EXPECT_EQ(entries[3].color("bg"), solveHct(s.hue + 60, s.chroma / 2, t));
    for (std::size_t i : { 1u, 2u, 3u }) {
        const Hct fg = hctFromArgb(entries[i].color("fg"));
        // Read back from 8-bit channels, the hue is only close to the one asked for, hence the
        // tolerance of two degrees.
        EXPECT_NEAR(fg.hue, x.hue, 2.0);
        // Holds for these two colors; a mid-grey background may have no text color that reaches 7.
        EXPECT_GE(entries[i].number("ratio"), 7.0);
        EXPECT_EQ(entries[i].number("ratio"), contrastRatio(entries[i].color("bg"), entries[i].color("fg")));
    }
    EXPECT_EQ(entries[6].text("name"), "Primary");
    EXPECT_EQ(entries[8].text("name"), "Tertiary");
}

TEST(ContrastPairs, EqualColorsGiveEqualHalves)
{
    const EntryList entries = generateContrastPairs(0xFF9C27B0, 0xFF9C27B0, "");
    ASSERT_EQ(entries.size(), 9u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(entries[i], entries[i + 5]) << i;
    EXPECT_EQ(entries[0].text("bgColorHex"), entries[0].text("fgColorHex"));
}

} // namespace
} // namespace huelark
