/*
 * Compares generated schemes with reference vectors, role by role, and pins the rules around them:
 * the accepted contrast range, the variant names and the agreement with the fixed tonal spot
 * scheme. A vector file opens with a header line that lists the role names; each later line gives
 * a seed, a variant, a contrast and a dark flag, with its colors in that same order.
 */
#include "core/scheme/dynamic_scheme.h"
#include "core/scheme/scheme_error.h"
#include "core/scheme/tonal_spot_scheme.h"

#include "argb_matcher.h"
#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace huelark {
namespace {

// Every line's colors against ours; counts the mismatched roles per variant
// so that one failure report says how widespread a fault is.
void expectVectorsMatch(const std::string &file, std::size_t minimumSchemes)
{
    const auto lines = readJsonLines(file);
    // One line more than the schemes, for the header.
    ASSERT_GE(lines.size(), minimumSchemes + 1);
    const auto &names = lines.front()["roles"];
    ASSERT_EQ(names.size(), kSchemeRoles.size());
    // The colors are matched by position alone, so a role renamed or moved on one side must stop
    // the test here instead of shifting the comparisons that follow.
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(names[i].get<std::string>(), kSchemeRoles[i].name);

    std::map<std::string, int> mismatches;
    int shown = 0;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const auto &line = lines[l];
        const std::string variantName = line["variant"];
        const auto variant = schemeVariantFromName(variantName);
        ASSERT_TRUE(variant) << variantName;
        const Scheme scheme = dynamicScheme(
            argbFromHex8(line["seed"]), *variant, line["contrast"].get<double>(), line["isDark"].get<bool>());
        std::istringstream expected(line["colors"].get<std::string>());
        for (const SchemeRole &role : kSchemeRoles) {
            std::string hex;
            expected >> hex;
            // The alpha byte is forced to FF, so a code can leave it out: "448AFF" becomes
            // 0xFF448AFF.
            const Argb want = 0xFF000000u | Argb(std::stoul(hex, nullptr, 16));
            if (scheme.*role.member == want)
                continue;
            ++mismatches[variantName];
            // Only the first 20 mismatches, counted across all variants, are spelled out; the
            // counting above goes on for the totals at the end.
            if (shown++ < 20) {
                ADD_FAILURE() << line["seed"].get<std::string>() << ' ' << variantName << " contrast "
                              << line["contrast"].get<double>() << (line["isDark"] ? " dark " : " light ")
                              << role.name << ": " << std::hex << scheme.*role.member << " instead of "
                              << hex;
            }
        }
    }
    for (const auto &[variant, count] : mismatches)
        ADD_FAILURE() << variant << ": " << count << " roles differ";
}

TEST(DynamicSchemeTest, EveryVariantRoleAndContrastMatchesReferenceVectors)
{
    // The product is 21600 schemes, so with its header the file needs at least 21601 lines.
    expectVectorsMatch("scheme_variants.jsonl.gz", 300 * 9 * 4 * 2);
}

TEST(DynamicSchemeTest, InterpolatedContrastLevelsMatchReferenceVectors)
{
    expectVectorsMatch("scheme_variants_between.jsonl.gz", 80 * 9 * 3 * 2);
}

TEST(DynamicSchemeTest, StandardTonalSpotIsTheFixedToneScheme)
{
    for (Argb seed : { 0xFF448AFFu, 0xFFB00020u, 0xFF00FF00u, 0xFFFFEB3Bu, 0xFF000000u }) {
        for (bool isDark : { false, true }) {
            EXPECT_EQ(schemeRoles(dynamicScheme(seed, SchemeVariant::TonalSpot, 0.0, isDark)),
                schemeRoles(tonalSpotScheme(seed, isDark)));
        }
    }
}

TEST(DynamicSchemeTest, ContrastOutsideMinusOneToOneIsRejected)
{
    // NaN makes every ordered comparison false, so a check for level < -1 or level > 1 alone would
    // let it through.
    for (double level : { -1.0000001, 1.0000001, std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity() }) {
        EXPECT_THROW(dynamicScheme(0xFF448AFF, SchemeVariant::Vibrant, level, false), SchemeError) << level;
    }
}

TEST(SchemeVariantTest, NamesRoundTripAndUnknownNamesAreNothing)
{
    for (SchemeVariant variant : kSchemeVariants)
        EXPECT_EQ(schemeVariantFromName(schemeVariantName(variant)), variant);
    EXPECT_EQ(schemeVariantName(SchemeVariant::FruitSalad), "fruit-salad");
    // Names are matched exactly, with no folding of case, no trimming and no swapping of
    // underscores for hyphens.
    for (std::string_view name : { "", "tonal_spot", "Vibrant", "fruit-salad " })
        EXPECT_FALSE(schemeVariantFromName(name)) << name;
}

} // namespace
} // namespace huelark
