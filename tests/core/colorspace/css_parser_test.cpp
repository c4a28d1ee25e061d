// The CSS color parser: valid texts as colorjs.io 0.7 reads them
// (tools/reference/css_syntax_vectors.mjs), what CSS clamps when it parses,
// and texts the grammar refuses, with where and why.
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/named_colors.h"
#include "golden_vectors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace huelark::colorspace {
namespace {

// A missing coordinate is held as NaN, so the expected values can write the CSS keyword none the
// same way.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

void expectCoordinate(double actual, double expected, const std::string &text)
{
    // NaN never compares near anything, itself included, so a missing coordinate needs its own
    // branch. EXPECT_NEAR would fail even when both sides are missing.
    if (std::isnan(expected))
        EXPECT_TRUE(isMissing(actual)) << text;
    else
        EXPECT_NEAR(actual, expected, 1e-12) << text;
}

TEST(CssColorParser, ReadsEverySyntaxAsTheReferenceDoes)
{
    const auto lines = readJsonLines("css_color_syntax.jsonl");
    // The count is fixed so that a truncated or empty vector file fails here instead of passing a
    // loop that checks little or nothing. Adding vectors means changing this number too.
    ASSERT_EQ(lines.size(), 222U);
    for (const auto &line : lines) {
        const std::string text = line.at("text");
        SCOPED_TRACE(text);
        const SpaceColor color = parseCssColor(text);
        EXPECT_EQ(spaceName(color.space), line.at("space").get<std::string>());
        for (std::size_t i = 0; i < 3; ++i) {
            const auto &c = line.at("coords").at(i);
            // The vectors write a missing coordinate as JSON null, which has to become NaN before
            // it can be compared, because get<double>() on a null throws.
            expectCoordinate(color.coords[i], c.is_null() ? none : c.get<double>(), text);
        }
        // Alpha none counts as 0, as CSS resolves a missing alpha.
        EXPECT_NEAR(color.alpha, line.at("alpha").is_null() ? 0.0 : line.at("alpha").get<double>(), 1e-12);
    }
}

struct Parsed {
    const char *text;
    Space space;
    std::array<double, 3> coords;
    double alpha = 1;
};

TEST(CssColorParser, ClampsWhereCssClampsAndIgnoresCase)
{
    // Clamping depends on the syntax. In rgb() 300 becomes 1 and -20 becomes 0, but color(srgb 1.2
    // -0.1 0.5) keeps its out-of-range channels. Lab lightness is held to 0..100 while a and b
    // pass through, and negative chroma becomes 0. An alpha of 2 ends as the default 1. In rgb(1-2
    // 3) the minus sign starts a new number, so the values are 1, -2 and 3, and -2 then clamps to
    // 0. 0.5TURN is 180 degrees.
    const Parsed cases[] = {
        { "rgb(300 -20 128)", Space::srgb, { 1, 0, 128.0 / 255 } },
        { "rgb(110%, -5%, 50%)", Space::srgb, { 1, 0, 0.5 } },
        { "hsl(210 -10% 50%)", Space::hsl, { 210, 0, 50 } },
        { "lab(120 0 0)", Space::lab, { 100, 0, 0 } },
        { "lab(-5 200 -300)", Space::lab, { 0, 200, -300 } },
        { "lch(54 -5 254)", Space::lch, { 54, 0, 254 } },
        { "oklab(1.2 0 0)", Space::oklab, { 1, 0, 0 } },
        { "oklch(-10% -0.1 254)", Space::oklch, { 0, 0, 254 } },
        { "color(srgb 1.2 -0.1 0.5 / 2)", Space::srgb, { 1.2, -0.1, 0.5 } },
        { "hsl(210DEG 80% 50%)", Space::hsl, { 210, 80, 50 } },
        { "hsl(0.5TURN 80% 50%)", Space::hsl, { 180, 80, 50 } },
        { "COLOR(Display-P3 NONE 0.5 1)", Space::displayP3, { none, 0.5, 1 } },
        { "  /* brand */ #1E88E5\n", Space::srgb, { 30.0 / 255, 136.0 / 255, 229.0 / 255 } },
        { "rgb(1-2 3)", Space::srgb, { 1.0 / 255, 0, 3.0 / 255 } },
        { "oklch(0.5 0.1 1E2)", Space::oklch, { 0.5, 0.1, 100 } },
        { "transparent", Space::srgb, { 0, 0, 0 }, 0 },
        { "rgba(0 0 0 / none)", Space::srgb, { 0, 0, 0 }, 0 },
    };
    for (const Parsed &c : cases) {
        SCOPED_TRACE(c.text);
        const SpaceColor color = parseCssColor(c.text);
        EXPECT_EQ(color.space, c.space);
        for (std::size_t i = 0; i < 3; ++i)
            expectCoordinate(color.coords[i], c.coords[i], c.text);
        // Alpha is compared exactly, so none must arrive as a real 0. A NaN left in alpha would
        // fail this check.
        EXPECT_EQ(color.alpha, c.alpha);
    }
}

// The position counts characters from 1. The reason is only a part of the message, so its wording
// can grow around that part without touching the table.
struct Refused {
    const char *text;
    std::size_t position;
    const char *reason;
};

TEST(CssColorParser, RefusesWhatTheGrammarRefusesSayingWhereAndWhy)
{
    // The position points at the piece that is wrong, and for something absent at the place where
    // it was due. Three spaces give 4, just past the end, and the 14 characters of "rgb(30 136
    // 229" give 15 for the missing parenthesis. A wrong count of hex digits is reported at the
    // '#', but a bad digit at the digit itself, so "#1g88e5" gives 3.
    const Refused cases[] = {
        { "", 1, "no color" },
        { "   ", 4, "no color" },
        { "#12345", 1, "3, 4, 6 or 8 digits, found 5" },
        { "#1e88e", 1, "found 5" },
        { "#1g88e5", 3, "digits 0-9 and a-f, found \"g\"" },
        { "#", 1, "found 0" },
        { "1e88e5", 1, "expected a CSS color" },
        { "bluish", 1, "unknown color name \"bluish\"" },
        { "currentcolor", 1, "unknown color name" },
        { "rgb(30 136)", 11, "takes 3 values, found 2" },
        { "rgb(30 136 229 12)", 16, "unexpected \"12\"" },
        { "rgb(30, 136 229)", 13, "expected ',' or ')'" },
        { "rgb(30 136, 229)", 11, "unexpected ','" },
        { "rgb(30, 136, 229,)", 18, "expected a value before ')'" },
        { "rgb(30, 50%, 229)", 9, "three numbers or three percentages" },
        { "rgb(none, 136, 229)", 5, "none is not read in the comma form" },
        { "rgb(30, 136, 229 / 0.5)", 18, "unexpected '/'" },
        { "rgb(30 136 229 / 0.5 / 1)", 22, "unexpected '/'" },
        { "rgb(30 136 229 /)", 17, "expected a value before ')'" },
        { "rgb(30 136 229", 15, "missing ')'" },
        { "rgb(30 136 229) x", 17, "unexpected \"x\" after the color" },
        { "rgb(calc(30) 136 229)", 5, "such as calc()" },
        { "rgb(30 136 abc)", 12, "expected a number, a percentage or none, found \"abc\"" },
        { "rgb(30 136 229deg)", 12, "found \"229deg\"" },
        { "rgb(1e999 0 0)", 5, "too large" },
        { "rgb(1. 2 3)", 6, "unexpected \".\"" },
        { "hsl(210, 80, 50%)", 10, "percentages for saturation and lightness" },
        { "hsl(210 80% 50% 0.5)", 17, "unexpected \"0.5\"" },
        { "hsl(210% 80% 50%)", 5, "expected a hue" },
        { "hsl(210px 80% 50%)", 5, "unknown angle unit \"px\"" },
        { "hwb(210, 10%, 20%)", 8, "commas are only read in rgb(), rgba(), hsl() and hsla()" },
        { "lab(50 20)", 10, "takes 3 values, found 2" },
        { "oklch(0.5, 0.1, 30)", 10, "commas are only read" },
        { "rgbx(1 2 3)", 1, "unknown color function \"rgbx()\"" },
        { "color(display-p4 1 0 0)", 7, "unknown color space \"display-p4\"" },
        { "color(hsl 1 0 0)", 7, "unknown color space \"hsl\"" },
        { "color(--brand 1 0 0)", 7, "unknown color space \"--brand\"" },
        { "color(1 0 0)", 7, "expected a color space" },
        { "color(srgb 1, 0, 0)", 19, "takes no commas" },
        { "color(srgb 1 0 0 0.5)", 18, "unexpected \"0.5\"" },
        { "rgb(30 136 229 / abc)", 18, "expected a number, a percentage or none, found \"abc\"" },
        { "rgb(30 136 229 / 0.5 1)", 22, "expected ')' after the alpha value" },
        { "ärger", 1, "unknown color name" },
        { "rgb(ä 0 0)", 5, "found \"ä\"" },
        { "rgb(0 0 0) ä", 12, "unexpected \"ä\"" },
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseCssColor(c.text);
            // Reached only when no exception was thrown. The failure is not fatal, so the
            // remaining rows still run. An exception of another type is not caught here and ends
            // the test as failed.
            ADD_FAILURE() << "accepted";
        } catch (const CssColorError &error) {
            EXPECT_EQ(error.position(), c.position) << error.what();
            EXPECT_THAT(error.reason(), testing::HasSubstr(c.reason));
            // what() repeats the position in front of the reason, so a caller that shows only
            // what() still tells the user where the error is.
            EXPECT_THAT(
                error.what(), testing::StartsWith("at character " + std::to_string(c.position) + ": "));
        }
    }
}

TEST(CssColorParser, KnowsExactlyTheNamedColors)
{
    EXPECT_EQ(namedColor("rebeccapurple"), 0xFF663399U);
    EXPECT_EQ(namedColor("grey"), namedColor("gray"));
    // The parser accepts transparent, as the clamping test above shows, yet this table does not
    // hold it. The parser therefore has to recognise the word apart from this lookup.
    EXPECT_EQ(namedColor("transparent"), std::nullopt);
    EXPECT_EQ(namedColor("Red"), std::nullopt) << "the table is looked up in lower case";
    EXPECT_EQ(namedColor("zzz"), std::nullopt);
    EXPECT_EQ(namedColor(""), std::nullopt);
}

} // namespace
} // namespace huelark::colorspace
