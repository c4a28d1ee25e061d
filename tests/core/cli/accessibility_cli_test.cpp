/*
 * Runs the contrast, simulate and audit commands of the built program and checks exit status,
 * standard output and standard error. JSON numbers are compared with values the test gets from the
 * library for the same colors, so a mismatch points to how the command reads its arguments or
 * prints its results. Fixed strings pin the plain text, and the last test pins what a refused call
 * looks like. Arguments pass through a shell, where an unquoted word beginning with # would start
 * a comment, so such colors are quoted.
 */
#include "core/color/hex.h"
#include "core/contrast/nearest_passing.h"
#include "core/contrast/pair_contrast.h"
#include "core/vision/palette_audit.h"
#include "core/vision/simulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_run.h"

#include <string>

namespace huelark {
namespace {

using test::CliResult;
using test::runCli;
using testing::HasSubstr;

// An absent color becomes JSON null, so the key stays in the expected object when there is no fix
// to offer.
nlohmann::json hexOrNull(const std::optional<Argb> &color)
{
    return color ? nlohmann::json(hexCodeLower(*color)) : nlohmann::json(nullptr);
}

TEST(AccessibilityCli, ContrastJsonCarriesBothMeasuresAndTheFixes)
{
    // Input with eight digits has its alpha first and output has it last: 802196F3 goes in and
    // #2196f380 comes out. The cases cover no target, targets with a fix to look for, one that no
    // color change can meet and one already met.
    const struct {
        std::string arguments;
        Argb text;
        Argb background;
        std::string textHex;
        std::optional<ContrastTarget> target;
    } cases[] = {
        { "777777 ffffff", 0xFF777777, 0xFFFFFFFF, "#777777", std::nullopt },
        { "--target aa '#777777' FFFFFFFF", 0xFF777777, 0xFFFFFFFF, "#777777", ContrastTarget::Aa },
        { "--target lc60 802196F3 f5f5f5", 0x802196F3, 0xFFF5F5F5, "#2196f380", ContrastTarget::Lc60 },
        { "--target aaa 2196F3 777777", 0xFF2196F3, 0xFF777777, "#2196f3", ContrastTarget::Aaa }, // no fix
        { "--target ui 000000 ffffff", 0xFF000000, 0xFFFFFFFF, "#000000", ContrastTarget::Ui }, // passes
    };
    for (const auto &c : cases) {
        const CliResult r = runCli("contrast --json " + c.arguments);
        ASSERT_EQ(r.status, 0) << c.arguments << "\n" << r.err;
        const PairContrast pair = measurePair(c.text, c.background);
        // Whole objects are compared, so a key too many or too few fails as well. Without a target
        // the last four members stay null.
        nlohmann::json expected = { { "text", c.textHex }, { "background", hexCodeLower(c.background) },
            { "wcag", pair.wcagRatio }, { "apca", pair.apcaLc }, { "target", nullptr }, { "passes", nullptr },
            { "fixText", nullptr }, { "fixBackground", nullptr } };
        if (c.target) {
            expected["target"] = contrastTargetName(*c.target);
            expected["passes"] = pair.reaches(*c.target);
            expected["fixText"] = hexOrNull(nearestPassingText(c.text, c.background, *c.target));
            expected["fixBackground"] = hexOrNull(nearestPassingBackground(c.text, c.background, *c.target));
        }
        EXPECT_EQ(nlohmann::json::parse(r.out), expected) << c.arguments;
        // The first newline must also be the last character. Empty output cannot slip through
        // here, because the parse above would already have thrown.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
    }
}

TEST(AccessibilityCli, PlainOutputIsOneLine)
{
    // Swapping 888888 and ffffff keeps the WCAG ratio at 3.54 but changes Lc from 63.1 to -68.5,
    // so the pair of cases shows that text and background are not mixed up. Severity 0 must give
    // the color back unchanged.
    const struct {
        std::string arguments;
        std::string out;
    } cases[] = {
        { "contrast 888888 ffffff", "WCAG 3.54:1, APCA Lc 63.1\n" },
        { "contrast ffffff 888888", "WCAG 3.54:1, APCA Lc -68.5\n" },
        { "contrast --target aaa 2196F3 777777",
            "WCAG 1.43:1, APCA Lc -12.7; aaa fails, nearest text none, nearest background none\n" },
        { "simulate --deficiency achroma 00ff00 '#ffffff'", "#dcdcdc\n#ffffff\n" },
        { "simulate --deficiency deutan --severity 0 f44336", "#f44336\n" },
    };
    for (const auto &c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 0) << c.arguments << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.arguments;
    }
}

TEST(AccessibilityCli, SimulateGivesOneResultPerColor)
{
    const Argb colors[] = { 0xFFF44336, 0x804CAF50, 0xFF2196F3 };
    for (const Deficiency deficiency : allDeficiencies)
        for (const std::string severity : { "", "0.55", "1" }) {
            // An empty severity leaves the option off the command line while the expected values
            // use 1.0, which pins the default.
            const double s = severity.empty() ? 1.0 : std::stod(severity);
            const std::string arguments = "simulate --json --deficiency "
                + std::string(deficiencyName(deficiency))
                + (severity.empty() ? "" : " --severity " + severity) + " F44336 804CAF50 '#2196f3'";
            const CliResult r = runCli(arguments);
            ASSERT_EQ(r.status, 0) << arguments << "\n" << r.err;
            std::string expected;
            for (const Argb color : colors) {
                const Vec3 linear = simulatedLinear(color, deficiency, s);
                // The output is compared as text, so member order and number formatting count;
                // ordered_json keeps the members as inserted, where plain json would sort them by
                // key. The translucent color is spelled out by hand to pin alpha 80 at the end of
                // the code.
                expected += nlohmann::ordered_json(
                                { { "color", color == 0x804CAF50 ? "#4caf5080" : hexCodeLower(color) },
                                    { "simulated", hexCodeLower(simulateDeficiency(color, deficiency, s)) },
                                    { "linear", { linear[0], linear[1], linear[2] } } })
                                .dump()
                    + "\n";
            }
            EXPECT_EQ(r.out, expected) << arguments;
        }
}

TEST(AccessibilityCli, AuditReadsAnyImportedFileOrStandardInput)
{
    const std::string gpl
        = "GIMP Palette\nName: Signals\n#\n244 67 54 Red\n76 175 80 Green\n255 152 0 Orange\n";
    const test::TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(dir.path() / "signals.gpl") << gpl;
    // The same palette is given once by path and once on standard input, and both runs must pass
    // the same checks.
    for (const auto &[arguments, input] :
        { std::pair<std::string, std::string> {
              "audit --json '" + (dir.path() / "signals.gpl").string() + "'", "" },
            { "audit --json -", gpl } }) {
        const CliResult r = runCli(arguments, input);
        ASSERT_EQ(r.status, 0) << arguments << "\n" << r.err;
        const auto out = nlohmann::json::parse(r.out);
        EXPECT_EQ(out["name"], "Signals");
        ASSERT_EQ(out["colors"].size(), 3u);
        EXPECT_EQ(out["colors"][1], nlohmann::json({ { "name", "Green" }, { "color", "#4caf50" } }));
        const Argb colors[] = { 0xFFF44336, 0xFF4CAF50, 0xFFFF9800 };
        const PaletteAudit audit = auditPalette(colors);
        ASSERT_EQ(out["pairs"].size(), 3u);
        // Pairs refer to colors by position. Three colors make three pairs, and the last one joins
        // positions 1 and 2, Green and Orange.
        EXPECT_EQ(out["pairs"][2],
            nlohmann::json({ { "first", 1 }, { "second", 2 }, { "wcag", audit.pairs[2].wcagRatio },
                { "apcaFirstOnSecond", audit.pairs[2].apcaFirstOnSecond },
                { "apcaSecondOnFirst", audit.pairs[2].apcaSecondOnFirst } }));
        EXPECT_EQ(out["collisionDistance"], kCollisionDistance);
        // Red and Green, positions 0 and 1, are the one pair that collides for deutan; for protan
        // the first collision starts at Green instead.
        EXPECT_EQ(out["collisions"]["deutan"].size(), 1u);
        EXPECT_EQ(out["collisions"]["deutan"][0]["first"], 0);
        EXPECT_EQ(out["collisions"]["deutan"][0]["second"], 1);
        EXPECT_EQ(out["collisions"]["protan"][0]["first"], 1);
        EXPECT_TRUE(out["collisions"]["tritan"].empty());
    }
    const CliResult plain = runCli("audit -", gpl);
    EXPECT_EQ(plain.status, 0);
    // The plain line carries both APCA directions, the second one in parentheses, because Lc
    // changes when text and background swap places.
    EXPECT_THAT(plain.out, HasSubstr("#f44336 #4caf50: WCAG 1.32:1, APCA Lc 7.7 (-9.1 reversed)\n"));
    EXPECT_THAT(plain.out, HasSubstr("deutan collisions: #f44336/#4caf50\ntritan collisions: none\n"));
}

TEST(AccessibilityCli, BadInputPrintsNothingAndExitsTwo)
{
    // Each message is a part to be found in stderr, so some cases give just the argument's name.
    // /dev/zero has no end, so it has to be refused by its file type and not by reading it. The
    // oversized input is 4 * 1024 * 1024 + 1 = 4194305 bytes, one more than the limit in the
    // message.
    const struct {
        std::string arguments;
        std::string input;
        std::string message;
    } cases[] = {
        { "contrast 123 ffffff", "", "TEXT: \"123\" is not accepted" },
        { "contrast 000000 80ffffff", "",
            "BACKGROUND: \"80ffffff\" is not accepted; expected an opaque color" },
        { "contrast --target AA 000000 ffffff", "", "--target: \"AA\" is not accepted; expected aa, aaa" },
        { "contrast 000000", "", "BACKGROUND" },
        { "simulate --deficiency red ffffff", "", "--deficiency: \"red\" is not accepted" },
        { "simulate ffffff", "", "--deficiency" },
        { "simulate --deficiency protan --severity 1.5 ffffff", "", "--severity: \"1.5\" is not accepted" },
        { "simulate --deficiency protan --severity x ffffff", "", "--severity" },
        { "simulate --deficiency protan ffffff nope 000000", "", "COLOR: \"nope\" is not accepted" },
        { "simulate --deficiency protan", "", "COLOR" },
        { "audit /nonexistent/palette.gpl", "", "PALETTE \"/nonexistent/palette.gpl\": " },
        { "audit /dev/zero", "", "not a regular file" },
        { "audit -", "GIMP Palette\n300 0 0 Bad\n",
            "PALETTE - (standard input): line 2: 300 is more than 255" },
        { "audit -", std::string(4 * 1024 * 1024 + 1, '#'), "larger than 4194304 bytes (4 MiB)" },
        { "audit", "", "PALETTE" },
    };
    for (const auto &c : cases) {
        const CliResult r = runCli(c.arguments, c.input);
        EXPECT_EQ(r.status, 2) << c.arguments;
        // Nothing may be printed even when good colors come before the bad one, as ffffff does
        // before nope.
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.arguments;
    }
}

} // namespace
} // namespace huelark
