// huelark-cli: the color engine for scripts. Prints results on stdout; a
// command line it cannot use gets one line on stderr and exit status 2.
#include "bad_input.h"
#include "commands.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    using namespace huelark::cli;
    CLI::App app("Huelark color tools: palettes, schemes and HCT for scripts", "huelark-cli");
    app.require_subcommand(1);
    int exitStatus = 0;
    addColorCommands(app, exitStatus);
    addPaletteCommands(app, exitStatus);
    addStoreCommands(app, exitStatus);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success &help) {
        return app.exit(help);
    } catch (const CLI::ParseError &error) {
        std::string message = error.what();
        if (app.get_subcommands().empty()) {
            message += "; commands:";
            for (const CLI::App *command : app.get_subcommands({}))
                message += " " + command->get_name();
        } else {
            message += "; see huelark-cli " + app.get_subcommands().front()->get_name() + " --help";
        }
        return reportBadInput(message);
    } catch (const BadInput &error) {
        return reportBadInput(error.what());
    } catch (const std::exception &error) {
        std::cerr << "huelark-cli: " << error.what() << '\n';
        return 1;
    }
    return exitStatus;
}
