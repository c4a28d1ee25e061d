#include "bad_input.h"
#include "color_argument.h"
#include "commands.h"
#include "palette/contrast_pairs.h"
#include "palette/high_fidelity_palette.h"
#include "palette/standard_palette.h"
#include "palette/stored_entries.h"

#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace huelark::cli {
namespace {

struct PaletteArguments {
    std::string kind = "high-fidelity";
    std::string second;
    bool hasSecond = false;
    std::string language = "en";
    std::string seed;
};

// The contrast-pair message in the languages the program speaks.
const std::map<std::string, std::string> &chooseSecondColorMessages()
{
    static const std::map<std::string, std::string> messages {
        { "en", "Choose a second color to generate the contrast pairs." },
        { "it", "Scegli un secondo colore per generare le coppie a contrasto." },
    };
    return messages;
}

EntryList generate(const PaletteArguments &arguments)
{
    const Argb seed = colorFromArgument("SEED", arguments.seed);
    std::optional<Argb> second;
    if (arguments.hasSecond)
        second = colorFromArgument("--second", arguments.second);
    if (arguments.kind == "standard")
        return generateStandardPalette(seed);
    if (arguments.kind == "contrast-pairs")
        return generateContrastPairs(seed, second, chooseSecondColorMessages().at(arguments.language));
    return generateHighFidelityPalette(seed);
}

} // namespace

void addPaletteCommands(CLI::App &app, int &exitStatus)
{
    auto *command
        = app.add_subcommand("palette", "Print a palette of a seed as the JSON text saving it would store");
    auto arguments = std::make_shared<PaletteArguments>();
    command->add_option("--kind", arguments->kind, "Which generator")
        ->check(CLI::IsMember({ "high-fidelity", "standard", "contrast-pairs" }))
        ->capture_default_str();
    auto *second = command->add_option(
        "--second", arguments->second, "Second color of contrast pairs: " + std::string(colorForms));
    command->add_option("--lang", arguments->language, "Language of the contrast-pair message")
        ->check(CLI::IsMember({ "en", "it" }))
        ->capture_default_str();
    command->add_option("SEED", arguments->seed, "Required: " + std::string(colorForms));
    command->callback([arguments, second, &exitStatus] {
        arguments->hasSecond = second->count() > 0;
        std::cout << storedTextFromEntries(generate(*arguments)) << '\n';
        exitStatus = 0;
    });
}

} // namespace huelark::cli
