/*
 * Defines the theme and seeds subcommands: one turns a seed color into a theme file, the other an
 * image into a JSON list of seeds. Registration only binds options to shared argument structs; the
 * work happens in the callbacks, which convert the texts, compute, write the output and set
 * exitStatus to 0 last. An exception on the way therefore leaves exitStatus as it was.
 */
#include "bad_input.h"
#include "choice_option.h"
#include "color_argument.h"
#include "commands.h"
#include "core/color/hex.h"
#include "core/exchange/theme_writer.h"
#include "core/score/image_seeds.h"
#include "core/text/quoted_input.h"
#include "export_output.h"
#include "image/image_pixels.h"
#include "name_argument.h"
#include "scheme_options.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace huelark::cli {
namespace {

struct ThemeArguments {
    std::string format;
    std::string name = "Theme";
    // Its count tells a name the user typed from the default above.
    CLI::Option *nameOption = nullptr;
    std::string seed;
};

void addTheme(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("theme",
        "Write a seed's scheme, light and dark, as a theme for Android, Compose, Flutter or the web");
    // The parser writes into this struct and the callback reads it later, so the callback's copy
    // of the pointer keeps it alive after this function returns.
    auto arguments = std::make_shared<ThemeArguments>();
    addChoiceOption(
        *command, "--format", arguments->format, kThemeFormats, themeFormatName, "The file format")
        ->required();
    auto options = addSchemeOptions(*command);
    arguments->nameOption
        = command->add_option("--name", arguments->name, "The theme's name in the file; default: Theme");
    auto output = addOutputOption(*command);
    command->add_option("SEED", arguments->seed, "Required: " + std::string(colorForms));
    command->callback([arguments, options, output, &exitStatus] {
        output->check();
        // Only a given name goes through checkedName; the default is used as it stands.
        const std::string &name = arguments->nameOption->count() > 0
            ? checkedName(arguments->name, "a theme name")
            : arguments->name;
        const double contrast = options->contrastLevel();
        const Argb seed = colorFromArgument("SEED", arguments->seed);
        const ThemeSchemes theme = themeSchemes(name, seed, options->schemeVariant(), contrast);
        // Every argument has been converted by now, so a bad one throws before anything is
        // written. The dereference relies on --format having admitted only known names.
        output->write(writeTheme(*themeFormatFromName(arguments->format), theme));
        exitStatus = 0;
    });
}

struct SeedsArguments {
    std::string max = "4";
    std::string image;
};

int seedCountFromArgument(const std::string &text)
{
    // Exactly one digit passes: "3" gives '3' - '0' = 3, while "04", "+2" and an empty text are
    // refused.
    if (text.size() != 1 || text[0] < '1' || text[0] > '4')
        throw BadInput("--max", text, "how many seeds to look for, 1 to 4");
    return text[0] - '0';
}

void addSeeds(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("seeds",
        "Print the theme seeds of an image (PNG, JPEG, ...) as a JSON array of AARRGGBB, best first");
    auto arguments = std::make_shared<SeedsArguments>();
    command->add_option("--max", arguments->max,
        "How many seeds to look for, 1 to 4 (default 4); fewer stand farther apart in hue");
    command->add_option("IMAGE", arguments->image, "Required: the image file");
    command->callback([arguments, &exitStatus] {
        // The count is checked first, so a bad --max is reported without decoding the image.
        const int desired = seedCountFromArgument(arguments->max);
        // The parser isn't told that IMAGE is required, so leaving it out shows up here as an
        // empty text.
        if (arguments->image.empty())
            throw BadInput("IMAGE", "", "an image file (PNG, JPEG, ...)");
        ImagePixels image;
        try {
            image = readImagePixels(arguments->image);
        } catch (const ImageError &e) {
            throw BadInput("IMAGE " + quoteInput(arguments->image) + ": " + e.what());
        }
        // Made an array explicitly, because a default json value would print null instead of []
        // when there are no seeds.
        auto out = nlohmann::json::array();
        for (Argb seed : imageSeeds(image.pixels, desired))
            out.push_back(hexArgbUpper(seed));
        std::cout << out.dump() << '\n';
        exitStatus = 0;
    });
}

} // namespace

void addThemeCommands(CLI::App &app, int &exitStatus)
{
    addTheme(app, exitStatus);
    addSeeds(app, exitStatus);
}

} // namespace huelark::cli
