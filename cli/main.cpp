// huelark-cli: the color engine for scripts. Prints results on stdout; a
// command line it cannot use gets one line on stderr and exit status 2.
#include "bad_input.h"
#include "commands.h"
#include "core/text/quoted_input.h"
#include "output.h"

#include <exception>
#include <string>

namespace huelark::cli {
namespace {

// "list check add compact": the subcommands of command, for messages.
std::string subcommandNames(const CLI::App &command)
{
    std::string names;
    for (const CLI::App *sub : command.get_subcommands({}))
        names += (names.empty() ? "" : " ") + sub->get_name();
    return names;
}

// What to say about a command line CLI11 refused: an unknown word where a
// subcommand belongs is named as such, with the subcommands there are.
std::string describeParseError(const CLI::App &app, const CLI::ParseError &error)
{
    const CLI::App *command = &app;
    std::string path = "huelark-cli";
    while (!command->get_subcommands().empty()) {
        command = command->get_subcommands().front();
        path += " " + command->get_name();
    }
    const bool wantsSubcommand = command->get_require_subcommand_min() > 0;
    const auto extras = command->remaining();
    if (wantsSubcommand && !extras.empty())
        return "unknown command " + quoteInput(extras.front()) + " for " + path
            + "; commands: " + subcommandNames(*command);
    if (wantsSubcommand)
        return std::string(error.what()) + "; commands: " + subcommandNames(*command);
    return std::string(error.what()) + "; see " + path + " --help";
}

} // namespace
} // namespace huelark::cli

int main(int argc, char **argv)
{
    using namespace huelark::cli;
    CLI::App app("Huelark color tools: palettes, schemes, HCT and palette files for scripts", "huelark-cli");
    app.require_subcommand(1);
    app.set_version_flag("--version", HUELARK_VERSION);
    int exitStatus = 0;
    addColorCommands(app, exitStatus);
    addThemeCommands(app, exitStatus);
    addConvertCommand(app, exitStatus);
    addPaletteCommands(app, exitStatus);
    addExportCommand(app, exitStatus);
    CLI::App &store = addStoreCommands(app, exitStatus);
    addStoreExchangeCommands(store, exitStatus);
    addPaletteEditCommands(store, exitStatus);
    addAccessibilityCommands(app, exitStatus);
    try {
        app.parse(argc, argv);
        flushOut();
    } catch (const CLI::Success &help) {
        return app.exit(help);
    } catch (const CLI::ParseError &error) {
        return reportBadInput(describeParseError(app, error));
    } catch (const BadInput &error) {
        return reportBadInput(error.what());
    } catch (const std::exception &error) {
        reportError(error.what());
        return 1;
    }
    return exitStatus;
}
