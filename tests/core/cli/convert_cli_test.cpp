// huelark-cli convert, run as a script runs it.
#include "core/colorspace/conversion.h"
#include "core/colorspace/css_color_parser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_run.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace huelark {
namespace {

using test::CliResult;
using test::runCli;

// A final newline adds no empty last line, but empty lines in between are kept and would show up
// in a comparison.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ConvertCli, PrintsHexAndEverySpaceByDefault)
{
    const CliResult r = runCli("convert '#1e88e5'");
    EXPECT_EQ(r.status, 0) << r.err;
    // The comparison covers order and count as well as values. The CMYK line can be checked by
    // hand: black is 1 - 229/255 = 10.196%, and with blue as the largest channel cyan is 1 -
    // 30/229 = 86.9% and yellow is 0.
    const std::vector<std::string> expected = {
        "#1e88e5",
        "rgb(30 136 229)",
        "color(srgb-linear 0.012983 0.246201 0.783538)",
        "color(display-p3 0.258602 0.525553 0.871122)",
        "color(a98-rgb 0.316077 0.528708 0.883433)",
        "color(prophoto-rgb 0.407024 0.450872 0.824993)",
        "color(rec2020 0.417848 0.548101 0.873899)",
        "color(xyz-d65 0.234805 0.235402 0.774375)",
        "color(xyz-d50 0.212594 0.226885 0.583606)",
        "lab(54.75 -2.904 -56.214)",
        "lch(54.75 56.289 267.043)",
        "oklab(0.617879 -0.054649 -0.157573)",
        "oklch(0.617879 0.166781 250.873)",
        "hsl(208.04 79.283% 50.784%)",
        "hwb(208.04 11.765% 10.196%)",
        "hsv(208.04 86.9% 89.804%)",
        "device-cmyk(86.9% 40.611% 0% 10.196%)",
    };
    EXPECT_EQ(linesOf(r.out), expected);
}

TEST(ConvertCli, PrintsTheChosenTargetsInOrderForEachColor)
{
    // Targets print in the order given, and one named twice prints twice. An alpha of 50% is 127.5
    // of 255 and is rounded up to 128, hex 80. The hue 450 comes back as 450 - 360 = 90. A grey
    // has no hue, so its oklch form says none, and a none that was typed is kept.
    const struct {
        std::string arguments;
        std::string out;
    } cases[] = {
        { "convert --to oklch --to hex red", "oklch(0.627955 0.257683 29.234)\n#ff0000\n" },
        { "convert --to hex --to hex TRANSPARENT", "#00000000\n#00000000\n" },
        // The hex is mapped into sRGB, the srgb coordinates are not.
        { "convert --to hex --to srgb 'color(display-p3 1 0 0)'",
            "#ff0b0c\ncolor(srgb 1.093066 -0.226742 -0.150135)\n" },
        { "convert --to hex 'rgb(30 136 229 / 50%)' 'hsl(120 100% 25%)'", "#1e88e580\n#008000\n" },
        { "convert --to oklch 'oklch(0.7 0.1 none)' 'hsl(0 0% 50%)'",
            "oklch(0.7 0.1 none)\noklch(0.598181 0 none)\n" },
        { "convert --to hsl 'hsl(450 20% 50%)'", "hsl(90 20% 50%)\n" },
    };
    for (const auto &c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 0) << c.arguments << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.arguments;
    }
}

TEST(ConvertCli, JsonHasFullPrecisionCoordinatesAndGamutFlags)
{
    const CliResult r = runCli("convert --json --to oklch --to hsl --to cmyk --to hex 'color(display-p3 1 0 "
                               "0 / 0.5)' 'hsl(450 0% 50%)'");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    // One object per color, each on a line of its own.
    ASSERT_EQ(lines.size(), 2U);
    const auto wide = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(wide.at("input"), "color(display-p3 1 0 0 / 0.5)");
    EXPECT_EQ(wide.at("hex"), "#ff0b0c80");
    // Full P3 red lies inside P3 but outside sRGB, so the two flags must differ.
    EXPECT_EQ(wide.at("inSrgb"), false);
    EXPECT_EQ(wide.at("inP3"), true);
    const auto &to = wide.at("to");
    EXPECT_EQ(to.size(), 3U) << "hex has its own member";
    using namespace colorspace;
    // The reference leaves the alpha out because it does not affect the coordinates; alpha is
    // checked on its own below. The coordinates must equal the computed doubles exactly, while the
    // css text is rounded.
    const SpaceColor reference = convertColor(parseCssColor("color(display-p3 1 0 0)"), Space::oklch);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(to.at("oklch").at("coords").at(i).get<double>(), reference.coords[i]) << "full precision";
    EXPECT_EQ(to.at("oklch").at("alpha"), 0.5);
    EXPECT_EQ(to.at("oklch").at("css"), "oklch(0.648574 0.299485 28.958 / 0.5)");
    EXPECT_EQ(to.at("cmyk").at("coords").size(), 4U);
    // A saturation above 100% shows that the coordinates are those of the wide color, although the
    // hex beside them was mapped into sRGB.
    EXPECT_GT(to.at("hsl").at("coords").at(1).get<double>(), 100) << "unmapped";

    // The same grey keeps its typed hue in hsl, 450 turned into 90, but has a null hue once
    // converted to oklch. Lightness 50% is 127.5 of 255, rounded to 128, hence #808080.
    const auto grey = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(grey.at("hex"), "#808080");
    EXPECT_TRUE(grey.at("to").at("oklch").at("coords").at(2).is_null()) << "powerless hue";
    EXPECT_EQ(grey.at("to").at("hsl").at("coords"), nlohmann::json({ 90.0, 0.0, 50.0 })) << "hue in [0, 360)";
    EXPECT_EQ(grey.at("to").at("cmyk").at("coords"), nlohmann::json({ 0.0, 0.0, 0.0, 50.0 }));
}

TEST(ConvertCli, BadColorsAreNamedWithTheirPositionAndTheOthersStillConverted)
{
    const struct {
        std::string arguments;
        std::string input;
        std::string out;
        int status;
        std::vector<std::string> messages;
    } cases[] = {
        { "convert --to hex -", "red\n\n \t#00f \r\nnope\nrgb(30, 136 229)\nlime",
            "#ff0000\n#0000ff\n#00ff00\n", 2,
            { "line 4: \"nope\": at character 1: unknown color name \"nope\"",
                "line 5: \"rgb(30, 136 229)\": at character 13: expected ',' or ')', found \"229\"" } },
        { "convert --to hex red 'oklch(0.5 0.1' blue", "", "#ff0000\n#0000ff\n", 2,
            { "COLOR 2: \"oklch(0.5 0.1\": at character 14: missing ')'" } },
        { "convert --to hex red - blue", "#123\n", "#ff0000\n#112233\n#0000ff\n", 0, {} },
        { "convert --to hex -", std::string(5000, 'a') + "\nred\n", "#ff0000\n", 2,
            { "line 1: longer than 4096 bytes" } },
        // Refused before any color is converted.
        { "convert --to lab --to rgb red", "", "", 2,
            { "--to: \"rgb\" is not accepted; expected hex, srgb" } },
        { "convert", "", "", 2, { "COLOR is required" } },
    };
    for (const auto &c : cases) {
        const CliResult r = runCli(c.arguments, c.input);
        EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.arguments;
        // The count rules out extra lines on stderr; the loop below looks for each message
        // anywhere, so their order is not checked.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), std::ptrdiff_t(c.messages.size())) << r.err;
        for (const std::string &message : c.messages)
            EXPECT_NE(r.err.find(message), std::string::npos) << message << " in " << r.err;
    }
}

} // namespace
} // namespace huelark
