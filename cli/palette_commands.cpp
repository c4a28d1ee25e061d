#include "bad_input.h"
#include "color_argument.h"
#include "commands.h"
#include "core/palette/stored_entries.h"
#include "input_lines.h"
#include "output.h"
#include "palette_options.h"

#include <string>

namespace huelark::cli {
namespace {

// The SEED that reads seeds from standard input.
constexpr std::string_view seedsFromInput = "-";

// Far longer than any seed with blanks around it; longer lines are refused
// without being kept.
constexpr std::size_t maxSeedLineBytes = 1024;

constexpr std::string_view seedLinesHelp
    = "With SEED -: one seed per line from standard input, one line out per seed, in order. Spaces, tabs "
      "and a CR around a seed are ignored and blank lines skipped. A bad line is named by its number on "
      "stderr and the others are still printed; the status is then 2.";

// Output for a partner reading the results through a pipe is flushed
// whenever the next seed has yet to arrive.
int printPalettesOfInputLines(const PaletteOptions &options)
{
    const auto generate = options.generator();
    return forEachInputLine(maxSeedLineBytes, "one seed, " + std::string(colorForms),
        [&generate](const std::string &argument, std::string_view seed) {
            printOut(storedTextFromEntries(generate(colorFromArgument(argument, seed))));
            printOut("\n");
        });
}

} // namespace

void addPaletteCommands(CLI::App &app, int &exitStatus)
{
    auto *command
        = app.add_subcommand("palette", "Print a palette of a seed as the JSON text saving it would store");
    command->footer(std::string(seedLinesHelp));
    auto options = addPaletteOptions(*command);
    auto seed = std::make_shared<std::string>();
    command->add_option(
        "SEED", *seed, "Required: " + std::string(colorForms) + "; or - for seeds from standard input");
    command->callback([options, seed, &exitStatus] {
        if (*seed == seedsFromInput) {
            exitStatus = printPalettesOfInputLines(*options);
            return;
        }
        const auto generate = options->generator();
        printOut(storedTextFromEntries(generate(colorFromArgument("SEED", *seed))) + '\n');
        exitStatus = 0;
    });
}

} // namespace huelark::cli
