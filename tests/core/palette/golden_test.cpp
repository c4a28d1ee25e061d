/*
 * Replays each line of a stored JSON Lines file through a palette generator and compares the
 * resulting storage text, character for character, with the line's "text". One template carries
 * all three tests; each supplies a file name, a minimum line count and a lambda that turns the
 * line's hex colors into entries.
 */
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"
#include "core/palette/stored_entries.h"

#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <string>

namespace huelark {
namespace {

// Stored texts made with the reference color package by
// tools/reference/palette_vectors.mjs.
template<typename Generate>
void expectStoredTexts(const std::string &file, std::size_t atLeast, Generate generate)
{
    const auto cases = readJsonLines(file);
    // A cut-off or empty file would otherwise pass with few or no comparisons.
    ASSERT_GE(cases.size(), atLeast);
    for (const auto &c : cases)
        EXPECT_EQ(storedTextFromEntries(generate(c)), c.at("text").get<std::string>()) << c.dump();
}

Argb argbAt(const nlohmann::json &c, const char *key)
{
    return argbFromHex8(c.at(key).get<std::string>());
}

TEST(PaletteGolden, HighFidelity)
{
    expectStoredTexts("palette_high_fidelity.jsonl", 300,
        [](const nlohmann::json &c) { return generateHighFidelityPalette(argbAt(c, "seed")); });
}

TEST(PaletteGolden, Standard)
{
    expectStoredTexts("palette_standard.jsonl", 300,
        [](const nlohmann::json &c) { return generateStandardPalette(argbAt(c, "seed")); });
}

TEST(PaletteGolden, ContrastPairs)
{
    expectStoredTexts("palette_contrast_pairs.jsonl", 250, [](const nlohmann::json &c) {
        return generateContrastPairs(argbAt(c, "seed"), argbAt(c, "second"), "");
    });
}

} // namespace
} // namespace huelark
