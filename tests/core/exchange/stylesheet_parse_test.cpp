// The stylesheets compiled by a real Sass compiler (sassc, which reads CSS
// too and passes Tailwind's @theme through): every variable comes out with
// its color, and no name breaks out of its comment into a rule of its own.

#include "core/exchange/css_hex.h"
#include "core/exchange/exchange_writer.h"
#include "core/exchange/token_name.h"
#include "sass_compiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <utility>
#include <vector>

namespace huelark {
namespace {

const ExchangePalette hostilePalette { "*/ } body { color: red; /* Tavolozza",
    {
        { "Primario 40", 0xFF6750A4 },
        { "Primario 40", 0x336750A4 },
        { "*/ html { display: none } /*", 0xFF000000 },
        { "line\nbreak // and $dollar #{$undefined}", 0xFFFFFFFF },
        { "Città è più blu", 0xFF0B1026 },
        { "\xE2\x80\xA8separator", 0xFF123456 },
        { "back\\slash *\\/ #\\{ \\", 0xFF654321 },
    } };

// How many rules and blocks the CSS opens, comments left out.
long blockCount(std::string css)
{
    // Palette names may stand in comments with braces of their own, which would be counted as
    // blocks. The pattern ends at the first closing mark, so it can't swallow rules between two
    // comments.
    css = std::regex_replace(css, std::regex(R"(/\*[^*]*\*+([^/*][^*]*\*+)*/)"), "");
    return long(std::count(css.begin(), css.end(), '{'));
}

// The custom properties declared in compiled CSS, in order.
std::vector<std::pair<std::string, std::string>> declarations(const std::string &css)
{
    std::vector<std::pair<std::string, std::string>> found;
    // With multiline, the anchor matches at the start of each line. "  --a-b: #fff;" gives the
    // pair "a-b" and "#fff".
    const std::regex declaration(R"(^\s*--([a-z0-9-]+):\s*([^;]*);)", std::regex::multiline);
    for (auto it = std::sregex_iterator(css.begin(), css.end(), declaration); it != std::sregex_iterator();
         ++it)
        found.emplace_back((*it)[1], (*it)[2]);
    return found;
}

// Builds names with the same functions that token names are tested on elsewhere, so what is
// checked here is that they reach the compiled CSS in order with the right color. The group
// becomes "body-color-red-tavolozza", and its first variable ends in "-primario-40".
std::vector<std::pair<std::string, std::string>> expectedDeclarations(std::string_view prefix)
{
    std::vector<std::pair<std::string, std::string>> expected;
    const std::string group = tokenName(hostilePalette.name, "palette");
    const std::vector<std::string> names = uniqueTokenNames(hostilePalette.colors);
    for (std::size_t i = 0; i < names.size(); ++i)
        expected.emplace_back(
            std::string(prefix) + group + "-" + names[i], cssHexCode(hostilePalette.colors[i].color));
    return expected;
}

class StylesheetParse : public testing::Test {
protected:
    void SetUp() override
    {
        if (!sassCompilerFound())
            FAIL() << "sassc is not installed (tools/dev.sh installs it)";
    }
};

TEST_F(StylesheetParse, CssCompilesToOneRootRuleWithEveryColor)
{
    const Compiled compiled = compileWithSass(writeExchangeFile(ExchangeFormat::Css, hostilePalette));
    ASSERT_EQ(compiled.status, 0) << compiled.css;
    // One block in total, together with the ":root {" found below, means that no name has opened a
    // rule of its own.
    EXPECT_EQ(blockCount(compiled.css), 1) << compiled.css;
    EXPECT_NE(compiled.css.find(":root {"), std::string::npos) << compiled.css;
    EXPECT_EQ(declarations(compiled.css), expectedDeclarations("")) << compiled.css;
}

TEST_F(StylesheetParse, TailwindThemeCompilesToOneThemeBlockWithEveryColor)
{
    const Compiled compiled = compileWithSass(writeExchangeFile(ExchangeFormat::Tailwind, hostilePalette));
    ASSERT_EQ(compiled.status, 0) << compiled.css;
    EXPECT_EQ(blockCount(compiled.css), 1) << compiled.css;
    EXPECT_NE(compiled.css.find("@theme {"), std::string::npos) << compiled.css;
    // Tailwind variables carry "color-" ahead of the group name.
    EXPECT_EQ(declarations(compiled.css), expectedDeclarations("color-")) << compiled.css;
}

TEST_F(StylesheetParse, ScssVariablesHoldEveryColor)
{
    // Variables print nothing by themselves: a rule that uses each one shows
    // their values.
    std::string scss = writeExchangeFile(ExchangeFormat::Scss, hostilePalette) + ".check {\n";
    for (const auto &[name, value] : expectedDeclarations(""))
        scss.append("  --").append(name).append(": #{$").append(name).append("};\n");
    scss += "}\n";
    const Compiled compiled = compileWithSass(scss);
    ASSERT_EQ(compiled.status, 0) << compiled.css;
    EXPECT_EQ(blockCount(compiled.css), 1) << compiled.css;
    EXPECT_EQ(declarations(compiled.css), expectedDeclarations("")) << compiled.css;
}

TEST(CssHexCode, HasAlphaDigitsOnlyWhenNotOpaque)
{
    EXPECT_EQ(cssHexCode(0xFF1E88E5), "#1e88e5");
    EXPECT_EQ(cssHexCode(0x801E88E5), "#1e88e580");
    EXPECT_EQ(cssHexCode(0x00000000), "#00000000");
}

} // namespace
} // namespace huelark
