/*
 * Runs the built program for its palette, scheme, hct and tone commands and compares the output
 * with what the library functions return in the test for the same colors. Further tests hold the
 * rules a calling script relies on: one palette per input line, an answer before the input ends,
 * and status 2 with a short printable message for refused input. Each run is a new process with a
 * temporary folder of its own, so the tests share no state and need no order. The streaming test
 * wraps the program in a bash script, because it has to write and read in turns.
 */
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/color/hex.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"
#include "core/palette/stored_entries.h"
#include "core/scheme/tonal_spot_scheme.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_run.h"

#include <algorithm>
#include <string>

namespace huelark {
namespace {

using test::CliResult;
using test::runCli;

TEST(Cli, PalettePrintsTheStoredText)
{
    struct Case {
        std::string arguments;
        EntryList expected;
    };
    // Six digits mean an opaque color, so 1E88E5 is expected as 0xFF1E88E5, while eight digits
    // bring their own alpha in front. Without a kind the result is the high-fidelity palette.
    // Contrast pairs without a second color are not an error: the status stays 0 and the palette
    // is a single message entry in the chosen language.
    const Case cases[] = {
        { "palette '#2196f3'", generateHighFidelityPalette(0xFF2196F3) },
        { "palette --kind high-fidelity 802196F3", generateHighFidelityPalette(0x802196F3) },
        { "palette --kind standard 1E88E5", generateStandardPalette(0xFF1E88E5) },
        { "palette --kind contrast-pairs --second f44336 '#402196F3'",
            generateContrastPairs(0x402196F3, 0xFFF44336, "") },
        { "palette --kind contrast-pairs 2196F3",
            { messageEntry("Choose a second color to generate the contrast pairs.") } },
        { "palette --kind contrast-pairs --lang it 2196F3",
            { messageEntry("Scegli un secondo colore per generare le coppie a contrasto.") } },
    };
    for (const Case &c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 0) << c.arguments << "\n" << r.err;
        EXPECT_EQ(r.out, storedTextFromEntries(c.expected) + "\n") << c.arguments;
        EXPECT_EQ(r.err, "");
    }
}

// One line out per seed, in the order of the input; a bad line is named on
// stderr and passed over, the rest still printed, and the status tells.
TEST(Cli, PaletteReadsSeedsFromStandardInput)
{
    struct Case {
        std::string arguments;
        std::string input;
        // Palettes for the accepted lines alone; a refused line shows up in messages instead.
        std::vector<EntryList> printed;
        int status;
        std::vector<std::string> messages; // one line each, in order
    };
    const EntryList blue = generateHighFidelityPalette(0xFF2196F3);
    const EntryList red = generateHighFidelityPalette(0xFFF44336);
    const Case cases[] = {
        { "palette -", "2196F3\n#f44336\n", { blue, red }, 0, {} },
        { "palette -", "2196F3\n\n \t\r\n  #f44336 \r\nnope\n802196F3",
            { blue, red, generateHighFidelityPalette(0x802196F3) }, 2,
            { "line 5: \"nope\" is not accepted" } },
        { "palette -", "x\n2196F3\n#2196F\n", { blue }, 2, { "line 1: \"x\"", "line 3: \"#2196F\"" } },
        { "palette -", std::string(5000, 'A') + "\n2196F3\n", { blue }, 2,
            { "line 1: longer than 1024 bytes" } },
        { "palette --kind standard -", "1E88E5\n", { generateStandardPalette(0xFF1E88E5) }, 0, {} },
        { "palette --kind contrast-pairs --lang it -", "2196F3\n",
            { { messageEntry("Scegli un secondo colore per generare le coppie a contrasto.") } }, 0, {} },
        { "palette --kind contrast-pairs --second f44336 -", "2196F3\n",
            { generateContrastPairs(0xFF2196F3, 0xFFF44336, "") }, 0, {} },
        { "palette -", "", {}, 0, {} },
        { "palette -", "\n\n", {}, 0, {} },
        // Refused before a line is read.
        { "palette --kind contrast-pairs --second GG0000 -", "2196F3\n", {}, 2, { "--second" } },
    };
    for (const Case &c : cases) {
        const CliResult r = runCli(c.arguments, c.input);
        std::string expected;
        for (const EntryList &palette : c.printed)
            expected += storedTextFromEntries(palette) + "\n";
        // The input is cut to 60 characters here, so a failure of the 5000-byte case stays
        // readable.
        const std::string shown = c.arguments + " <<< " + c.input.substr(0, 60);
        EXPECT_EQ(r.status, c.status) << shown << "\n" << r.err;
        EXPECT_EQ(r.out, expected) << shown;
        // One newline per message is expected, so an extra line on stderr fails even if all the
        // expected texts are found.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), std::ptrdiff_t(c.messages.size()))
            << shown << ": " << r.err;
        // Each search starts where the previous message was found, which checks their order. After
        // a miss the position is npos, so the messages that follow fail as well.
        std::size_t from = 0;
        for (const std::string &message : c.messages) {
            from = r.err.find(message, from);
            EXPECT_NE(from, std::string::npos) << shown << ": " << message << " in " << r.err;
        }
        // With no messages the bound is 1, so stderr must be empty. One message allows at most 400
        // bytes, far less than the 5000-byte line it may refer to.
        EXPECT_LT(r.err.size(), 400 * c.messages.size() + 1) << "a long line is cut in its message";
    }
}

// A script may keep one process and ask for a seed at a time: each result
// comes back before the input ends.
TEST(Cli, PaletteAnswersEachSeedAsItArrives)
{
    const test::TempDir dir;
    const auto script = dir.path() / "ask.sh";
    // CLI[1] writes to the program and CLI[0] reads from it. The script closes the input only
    // after the read, so a program that held its output back until end of input would run into the
    // 30 second timeout. Closing it then lets the program finish and wait return. A coprocess is a
    // bash feature, hence the script file run by bash instead of a plain shell line.
    std::ofstream(script) << "coproc CLI { exec '" HUELARK_CLI_PATH "' palette -; }\n"
                             "echo 2196F3 >&\"${CLI[1]}\"\n"
                             "IFS= read -r -t 30 line <&\"${CLI[0]}\"\n"
                             "echo \"$?:$line\"\n"
                             "exec {CLI[1]}>&-\n"
                             "wait\n";
    const CliResult r = test::runShell("bash '" + script.string() + "'");
    // The 0 before the colon is the status of read: a complete line arrived in time. A timeout
    // would give a status above 128.
    EXPECT_EQ(r.out, "0:" + storedTextFromEntries(generateHighFidelityPalette(0xFF2196F3)) + "\n") << r.err;
}

TEST(Cli, SchemeMapsEveryRoleToEightDigits)
{
    for (bool dark : { false, true }) {
        const CliResult r = runCli(std::string(dark ? "scheme --dark" : "scheme") + " 6750A4");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto printed = nlohmann::ordered_json::parse(r.out);
        // Both sides are walked in step, so the order of the roles is checked along with names and
        // colors; ordered_json keeps the keys as printed. The size check before the loop keeps the
        // iterator from running past the end.
        const auto roles = schemeRoles(tonalSpotScheme(0xFF6750A4, dark));
        ASSERT_EQ(printed.size(), roles.size());
        auto it = printed.items().begin();
        for (const auto &[name, color] : roles) {
            EXPECT_EQ(it.key(), name);
            EXPECT_EQ(it.value(), hexArgbUpper(color)) << name;
            ++it;
        }
    }
}

TEST(Cli, HctAndToneRoundTrip)
{
    const CliResult hct = runCli("hct ff1e88e5");
    ASSERT_EQ(hct.status, 0) << hct.err;
    const auto printed = nlohmann::json::parse(hct.out);
    const Hct expected = hctFromArgb(0xFF1E88E5);
    // The doubles are compared for equality, so the program must print enough digits for each
    // number to read back as the same double.
    EXPECT_EQ(printed.at("hue").get<double>(), expected.hue);
    EXPECT_EQ(printed.at("chroma").get<double>(), expected.chroma);
    EXPECT_EQ(printed.at("tone").get<double>(), expected.tone);

    // The hue is above 360, and -3e-1 must be read as the number -0.3 although it begins with a
    // dash like an option. The solver is called with the same unusual values.
    const CliResult tone = runCli("tone 400.5 36 -3e-1");
    EXPECT_EQ(tone.status, 0) << tone.err;
    EXPECT_EQ(tone.out, hexArgbUpper(solveHct(400.5, 36, -0.3)) + "\n");
    EXPECT_EQ(runCli("tone 282.5 48 40").out, hexArgbUpper(solveHct(282.5, 48, 40)) + "\n");
}

TEST(Cli, ColorsMayBeWrittenAsCss)
{
    struct Case {
        std::string css;
        std::string hex;
    };
    const Case cases[] = {
        { "'rgb(30 136 229)'", "1E88E5" },
        { "'#1e88e5'", "1E88E5" },
        { "'#fff'", "FFFFFF" },
        { "Teal", "008080" },
        // Eight digits stay AARRGGBB, not CSS's #rrggbbaa.
        { "'#801E88E5'", "801E88E5" },
    };
    for (const Case &c : cases) {
        // Both spellings go through the program, so this checks that they are read as the same
        // color, not that the HCT numbers are right.
        const CliResult css = runCli("hct " + c.css);
        EXPECT_EQ(css.status, 0) << c.css << ": " << css.err;
        EXPECT_EQ(css.out, runCli("hct " + c.hex).out) << c.css;
    }
    // A wider color is mapped into sRGB as convert maps it.
    const CliResult mapped = runCli("convert --to hex 'oklch(0.7 0.5 30)'");
    // The first seven characters are # and six digits; the cut drops the newline that would
    // otherwise end up inside the quoted argument.
    EXPECT_EQ(runCli("hct 'oklch(0.7 0.5 30)'").out, runCli("hct '" + mapped.out.substr(0, 7) + "'").out);
    EXPECT_EQ(runCli("hct 'rgb(30 136'").status, 2);
}

TEST(Cli, BadInputIsOneLineAndStatusTwo)
{
    struct Case {
        std::string arguments;
        std::string named;
    };
    // The second string must appear in the message. In "palette --second 2196F3" the option takes
    // the color as its value, so SEED is what is left missing. After -- the word -2196F3 is no
    // longer an option and is refused as a seed. An empty command line and an unknown command must
    // both lead to a list of commands.
    const Case cases[] = {
        { "palette 2196F", "SEED" },
        { "palette '#2196F3A'", "SEED" },
        { "palette 0x2196F3", "SEED" },
        { "palette -- -2196F3", "SEED" },
        { "palette ' 2196F3'", "SEED" },
        { "palette", "SEED" },
        { "palette --kind pastel 2196F3", "--kind" },
        { "palette --lang de 2196F3", "--lang" },
        { "palette --kind contrast-pairs --second GG0000 2196F3", "--second" },
        { "palette --second 2196F3", "SEED" },
        { "palette 2196F3 FFFFFF", "FFFFFF" },
        { "scheme --light 2196F3", "--light" },
        { "hct '##2196F3'", "COLOR" },
        { "tone 1 2", "TONE" },
        { "tone abc 2 3", "HUE" },
        { "tone 1 inf 3", "CHROMA" },
        { "", "hct" },
        { "paint 2196F3", "palette" },
    };
    for (const Case &c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.arguments << ": " << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.arguments << ": " << r.err;
    }
}

// Whatever was typed, the message is one printable line of bounded length.
TEST(Cli, MessagesShowInputSafely)
{
    struct Case {
        std::string arguments;
        std::string shown;
    };
    // The shell's printf builds bytes that are awkward to type. Octal 302 233 is C2 9B, the UTF-8
    // form of U+009B, and is shown as a code point; 377 is FF, which is not valid UTF-8, and is
    // shown as a single byte. The è in caffè is printable and stays as it is.
    const Case cases[] = {
        { "palette \"$(printf '\\033[31m')\"", R"("\x1B[31m")" },
        { "palette \"$(printf 'a\\tb\\rc')\"", R"("a\tb\rc")" },
        { "palette \"$(printf '\\302\\233 \\377')\"", R"("\u009B \xFF")" },
        { "palette caff\xC3\xA8", "\"caff\xC3\xA8\"" },
        // A backslash is escaped too, so every escape reads one way back.
        { "palette 'a\\x1B'", R"("a\\x1B")" },
        // Overrides and isolates would show the rest of the line reversed.
        { "palette \"$(printf '\\342\\200\\256x\\342\\201\\246')\"", R"("\u202Ex\u2066")" },
        { "palette " + std::string(5000, 'A'), "(5000 bytes in all)" },
        { "hct \"$(printf '12\\n34')\"", R"("12\n34")" },
        { "convert \"$(printf 'rgb(\\033[31m)')\"", R"x("rgb(\x1B[31m)")x" },
        { "paint",
            "unknown command \"paint\" for huelark-cli; commands: hct tone scheme theme seeds convert palette "
            "export store contrast simulate audit" },
        { "store frobnicate",
            "unknown command \"frobnicate\" for huelark-cli store; commands: list check add compact salvage "
            "export import" },
        { "store \"$(printf 'x\\033')\"", R"(unknown command "x\x1B")" },
        { "store", "commands: list check add compact salvage export import" },
    };
    for (const Case &c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments.substr(0, 100);
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << c.arguments.substr(0, 100) << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The range stops before the final newline, which would itself count as a control
        // character. Without the cast, bytes of UTF-8 text such as C3 would be negative where char
        // is signed and would be taken for control characters.
        EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end() - 1, [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
        })) << r.err;
        EXPECT_LT(r.err.size(), 400u);
    }
}

TEST(Cli, VersionIsTheProductVersion)
{
    const CliResult r = runCli("--version");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(HUELARK_VERSION) + "\n");
    // The build number follows a plus sign, so a version without one fails here even if it equals
    // the built-in constant.
    EXPECT_NE(r.out.find('+'), std::string::npos) << "no build number in " << r.out;
}

TEST(Cli, EveryCommandHasHelp)
{
    // The empty name asks for the help of the program itself.
    for (const char *command : { "", "convert", "palette", "scheme", "theme", "seeds", "hct", "tone", "export", "store",
             "store list", "store check", "store add", "store compact", "store export", "store import" }) {
        const CliResult r = runCli(std::string(command) + " --help");
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_NE(r.out.find("Usage: huelark-cli"), std::string::npos) << command;
    }
}

} // namespace
} // namespace huelark
