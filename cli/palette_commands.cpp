#include "bad_input.h"
#include "color_argument.h"
#include "commands.h"
#include "core/palette/stored_entries.h"
#include "line_reader.h"
#include "output.h"
#include "palette_options.h"

#include <string>
#include <unistd.h>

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

std::string_view withoutBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Output for a partner reading the results through a pipe is flushed
// whenever the next seed has yet to arrive.
int printPalettesOfInputLines(const PaletteOptions &options)
{
    const auto generate = options.generator();
    LineReader reader(STDIN_FILENO, maxSeedLineBytes, flushOut);
    LineReader::Line line;
    int status = 0;
    for (std::size_t number = 1; reader.next(line); ++number) {
        const std::string_view seed = withoutBlanks(line.text);
        if (seed.empty() && !line.cut)
            continue;
        const std::string argument = "line " + std::to_string(number);
        try {
            if (line.cut)
                throw BadInput(argument + ": longer than " + std::to_string(maxSeedLineBytes)
                    + " bytes; expected one seed, " + std::string(colorForms));
            printOut(storedTextFromEntries(generate(colorFromArgument(argument, seed))));
            printOut("\n");
        } catch (const BadInput &error) {
            // In order with the lines before it when both go to one terminal.
            flushOut();
            reportError(error.what());
            status = badInputStatus;
        }
    }
    return status;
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
