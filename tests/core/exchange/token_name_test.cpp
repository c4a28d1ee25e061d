/*
 * Checks how free text becomes a token name: ASCII letters are lowered, each run of other
 * characters becomes one hyphen, and none is left at either end. Uniqueness across a palette is
 * then checked on top of that rule.
 */
#include "core/exchange/token_name.h"

#include <gtest/gtest.h>

namespace huelark {
namespace {

// Views with a length, not C strings, so that a name can hold a NUL character, as the last case
// does.
struct TokenNameCase {
    std::string_view name;
    std::string_view expected;
};

TEST(TokenName, FollowsTheOneRule)
{
    const TokenNameCase cases[] = {
        { "Primary 40", "primary-40" },
        { "primary-40", "primary-40" },
        { "Nuova Palette", "nuova-palette" },
        { "  Blu   notte  ", "blu-notte" },
        { "Città è più blu", "citt-pi-blu" }, // accented letters are not ASCII
        { "A__B--C..D", "a-b-c-d" },
        { "UPPER lower", "upper-lower" },
        { "40 Primary", "color-40-primary" }, // no identifier starts with a digit
        { "--40", "color-40" },
        { "", "color" },
        { "è", "color" },
        { "*/ } body {", "body" },
        { "$value", "value" },
        { "{brand.primary}", "brand-primary" },
        { "🎨 Tavolozza 🎨", "tavolozza" },
        { std::string_view("a\0b", 3), "a-b" },
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(tokenName(name), expected) << "name: " << name;
}

TEST(TokenName, UsesTheFallbackGiven)
{
    EXPECT_EQ(tokenName("", "palette"), "palette");
    // Given a name that starts with a digit, the fallback serves as a prefix instead of replacing
    // it.
    EXPECT_EQ(tokenName("2025", "palette"), "palette-2025");
}

TEST(UniqueTokenNames, NumbersRepeatsWithoutMeetingAnotherName)
{
    const std::vector<ExchangeColor> colors { { "Rosso", 0 }, { "rosso", 0 }, { "Rosso-2", 0 },
        { "Rosso", 0 }, { "", 0 }, { "è", 0 }, { "Blu", 0 } };
    // The third name is itself rosso-2, already given to the second, so it gets rosso-2-2; the
    // fourth then has to pass over rosso-2 and becomes rosso-3.
    EXPECT_EQ(uniqueTokenNames(colors),
        (std::vector<std::string> { "rosso", "rosso-2", "rosso-2-2", "rosso-3", "color", "color-2", "blu" }));
}

} // namespace
} // namespace huelark
