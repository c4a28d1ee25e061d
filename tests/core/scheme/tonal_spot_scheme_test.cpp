/*
 * Checks the tonal spot scheme against reference vectors and against itself: role names are
 * unique, certain roles share a color, and a build of a few listed roles agrees with the full one.
 * Whole schemes are compared through schemeRoles, which gives pairs of name and color.
 */
#include "core/scheme/tonal_spot_scheme.h"

#include "argb_matcher.h"
#include "golden_vectors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace huelark {
namespace {

TEST(TonalSpotSchemeTest, EveryRoleMatchesReferenceVectors)
{
    const auto lines = readJsonLines("tonal_spot_scheme.jsonl");
    ASSERT_GE(lines.size(), 600u);
    for (const auto &line : lines) {
        const Scheme scheme = tonalSpotScheme(argbFromHex8(line["argb"]), line["isDark"]);
        const auto roles = schemeRoles(scheme);
        SCOPED_TRACE(line["argb"].get<std::string>() + (line["isDark"] ? " dark" : " light"));
        // Equal sizes catch a stored role that our list lacks; at() in the loop catches the
        // reverse by throwing.
        ASSERT_EQ(roles.size(), line["roles"].size());
        for (const auto &[name, argb] : roles)
            EXPECT_THAT(argb, argbEq(argbFromHex8(line["roles"].at(std::string(name))))) << name;
    }
}

TEST(TonalSpotSchemeTest, RolesAreNamedOnceAndMapToMembers)
{
    const Scheme scheme = tonalSpotScheme(0xFF448AFF, false);
    const auto roles = schemeRoles(scheme);
    std::set<std::string_view> names;
    // insert reports false for a name already in the set, so the message shows the repeated name
    // itself.
    for (const auto &role : roles)
        EXPECT_TRUE(names.insert(role.first).second) << role.first;
    EXPECT_EQ(roles.front(), std::pair(std::string_view("primary"), scheme.primary));
    EXPECT_EQ(
        roles.back(), std::pair(std::string_view("onTertiaryFixedVariant"), scheme.onTertiaryFixedVariant));
    EXPECT_THAT(scheme.background, argbEq(scheme.surface));
    EXPECT_THAT(scheme.surfaceTint, argbEq(scheme.primary));
    EXPECT_THAT(scheme.shadow, argbEq(0xFF000000));
    EXPECT_THAT(scheme.surfaceContainerLowest, argbEq(0xFFFFFFFF));
}

TEST(TonalSpotSchemeTest, ListedRolesMatchTheWholeSchemeAndTheRestStayZero)
{
    const std::initializer_list<Argb Scheme::*> listed = { &Scheme::error, &Scheme::onPrimary,
        &Scheme::tertiaryContainer, &Scheme::surfaceDim, &Scheme::outline };
    for (Argb seed : { 0xFF448AFFu, 0xFFB00020u, 0xFF00FF00u }) {
        for (bool isDark : { false, true }) {
            const Scheme whole = tonalSpotScheme(seed, isDark);
            // The braces set the members to zero, so a role that is filled in without being listed
            // shows up as a difference.
            Scheme expected {};
            for (Argb Scheme::*member : listed)
                expected.*member = whole.*member;
            EXPECT_EQ(schemeRoles(tonalSpotSchemeRoles(seed, isDark, listed)), schemeRoles(expected));
        }
    }
}

TEST(TonalSpotSchemeTest, SeedAlphaIsIgnored)
{
    for (bool isDark : { false, true }) {
        // The two seeds differ only in their alpha byte, 00 against FF, so equal roles show that
        // it takes no part.
        EXPECT_EQ(schemeRoles(tonalSpotScheme(0x00448AFF, isDark)),
            schemeRoles(tonalSpotScheme(0xFF448AFF, isDark)));
    }
}

} // namespace
} // namespace huelark
