/*
 * Runs the scheme, theme and seeds commands and compares what they print or save with the
 * library's own schemes and theme writers, or with fixed seeds for known images. Options are given
 * as text and the expected values as typed arguments, so the tests also show how variant,
 * contrast, brightness and name are read. Refused input must give status 2, one line on the error
 * stream and no output file.
 */
#include "core/color/hex.h"
#include "core/exchange/theme_writer.h"
#include "core/scheme/dynamic_scheme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace huelark {
namespace {

using test::CliResult;
using test::fileText;
using test::runCli;
using testing::HasSubstr;

// Ends in a slash, so that a file name can be appended directly.
const std::string imageDir = HUELARK_TEST_DATA_DIR "/images/";

TEST(ThemeCli, SchemeTakesTheVariantAndContrast)
{
    // The value starts with a dash and must still be taken as the contrast, not as another option.
    const CliResult r = runCli("scheme --variant fruit-salad --contrast -0.25 --dark 6750A4");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto printed = nlohmann::ordered_json::parse(r.out);
    const auto roles = schemeRoles(dynamicScheme(0xFF6750A4, SchemeVariant::FruitSalad, -0.25, true));
    // Equal sizes and every expected role found below mean that no other role is printed.
    ASSERT_EQ(printed.size(), roles.size());
    for (const auto &[name, color] : roles)
        EXPECT_EQ(printed.at(std::string(name)), hexArgbUpper(color)) << name;
}

TEST(ThemeCli, ThemeWritesEachFormatToStandardOutputOrAFile)
{
    const test::TempDir dir;
    for (ThemeFormat format : kThemeFormats) {
        const std::string name(themeFormatName(format));
        const auto file = dir.path() / ("theme" + std::string(themeFileSuffix(format)));
        const CliResult toFile = runCli("theme --format " + name
            + " --variant vibrant --contrast 1 --name 'Blu notte' -o '" + file.string() + "' 2196F3");
        ASSERT_EQ(toFile.status, 0) << toFile.err;
        EXPECT_EQ(toFile.out, "");
        // One text serves both runs: the file and the standard output must carry the same bytes.
        const std::string expected
            = writeTheme(format, themeSchemes("Blu notte", 0xFF2196F3, SchemeVariant::Vibrant, 1.0));
        EXPECT_EQ(fileText(file), expected) << name;
        EXPECT_EQ(
            runCli("theme --format " + name + " --variant vibrant --contrast 1 --name 'Blu notte' 2196F3")
                .out,
            expected);
    }
    // Without options: tonal spot at standard contrast, named Theme.
    EXPECT_EQ(runCli("theme --format tokens 2196F3").out,
        writeTheme(ThemeFormat::Tokens, themeSchemes("Theme", 0xFF2196F3, SchemeVariant::TonalSpot, 0.0)));
}

TEST(ThemeCli, SeedsPrintsTheImagesSeedsBestFirst)
{
    const CliResult four = runCli("seeds '" + imageDir + "four_blocks.png'");
    ASSERT_EQ(four.status, 0) << four.err;
    EXPECT_EQ(four.out, "[\"FFD32F2F\",\"FF1976D2\",\"FF388E3C\",\"FFFBC02D\"]\n");
    // --max keeps the first seeds of the same ranking, here the first two of the four above.
    EXPECT_EQ(runCli("seeds --max 2 '" + imageDir + "four_blocks.png'").out, "[\"FFD32F2F\",\"FF1976D2\"]\n");
    // An image without a visible pixel offers no color, so a fixed one is printed instead of an
    // empty list or an error.
    EXPECT_EQ(runCli("seeds '" + imageDir + "all_transparent.png'").out, "[\"FF4285F4\"]\n");
}

TEST(ThemeCli, BadInputIsRefusedBeforeAnythingIsWritten)
{
    const test::TempDir dir;
    const auto output = dir.path() / "out.kt";
    const std::string o = " -o '" + output.string() + "'";
    std::ofstream(dir.path() / "notes.png") << "not an image";
    // The contrast ends at 1, which the test above accepts, so 1.5 is refused, and so is -2. For
    // --max both 0 and 5 are refused. notes.png has an image's suffix but holds text, so the
    // content decides. The printf puts a real tab into --name.
    const struct {
        std::string arguments;
        std::string named;
    } cases[] = {
        { "scheme --variant pastel 2196F3", "--variant" },
        { "scheme --contrast 1.5 2196F3", "--contrast" },
        { "scheme --contrast medium 2196F3", "--contrast" },
        { "theme --format sketch 2196F3" + o, "--format" },
        { "theme 2196F3" + o, "--format" },
        { "theme --format compose --contrast -2 2196F3" + o, "--contrast" },
        { "theme --format compose --name '' 2196F3" + o, "--name" },
        { "theme --format compose --name \"$(printf 'a\\tb')\" 2196F3" + o, "--name" },
        { "theme --format compose 2196GG" + o, "SEED" },
        { "seeds --max 0 '" + imageDir + "noise.png'", "--max" },
        { "seeds --max 5 '" + imageDir + "noise.png'", "--max" },
        { "seeds", "IMAGE" },
        { "seeds '" + dir.path().string() + "'", "not a regular file" },
        { "seeds '" + (dir.path() / "missing.png").string() + "'", "missing.png" },
        { "seeds '" + (dir.path() / "notes.png").string() + "'", "not an image" },
    };
    for (const auto &c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_THAT(r.err, HasSubstr(c.named)) << c.arguments;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The theme cases share this one path, so it must still be absent after each command.
        EXPECT_FALSE(std::filesystem::exists(output)) << c.arguments;
    }
}

} // namespace
} // namespace huelark
