/*
 * Registers the commands that turn typed colors and numbers into HCT values, a single color or a
 * whole scheme. Registration only binds options to shared storage; the work happens in the
 * callbacks that CLI11 runs while parsing. A callback turns text into values, computes, prints to
 * std::cout and then sets exitStatus, while bad input leaves it as a BadInput exception.
 */
#include "bad_input.h"
#include "color_argument.h"
#include "commands.h"
#include "core/cam/hct.h"
#include "core/cam/hct_solver.h"
#include "core/color/hex.h"
#include "core/scheme/dynamic_scheme.h"
#include "scheme_options.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <string>

namespace huelark::cli {
namespace {

void addHct(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("hct", "Print the hue, chroma and tone of a color as JSON");
    // The callback runs after this function has returned, so it shares ownership of the string the
    // option writes to. exitStatus is held by reference and must outlive the parse.
    auto color = std::make_shared<std::string>();
    command->add_option("COLOR", *color, "Required: " + std::string(colorForms));
    command->callback([color, &exitStatus] {
        const Hct hct = hctFromArgb(colorFromArgument("COLOR", *color));
        // The ordered type prints the keys as inserted: hue, chroma, tone.
        nlohmann::ordered_json out;
        out["hue"] = hct.hue;
        out["chroma"] = hct.chroma;
        out["tone"] = hct.tone;
        std::cout << out.dump() << '\n';
        exitStatus = 0;
    });
}

void addTone(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("tone", "Print the color of a hue, chroma and tone as AARRGGBB");
    // Kept as text, so that numberFromArgument does the parsing and can name the argument at
    // fault.
    auto texts = std::make_shared<std::array<std::string, 3>>();
    command->add_option("HUE", (*texts)[0], "Required: hue in degrees, taken modulo 360");
    command->add_option("CHROMA", (*texts)[1], "Required: chroma; the gamut may allow less");
    command->add_option("TONE", (*texts)[2], "Required: tone, 0 (black) to 100 (white); beyond clamps");
    command->callback([texts, &exitStatus] {
        // An argument left out is still an empty string here, which numberFromArgument refuses
        // under its name.
        const double hue = numberFromArgument("HUE", (*texts)[0]);
        const double chroma = numberFromArgument("CHROMA", (*texts)[1]);
        const double tone = numberFromArgument("TONE", (*texts)[2]);
        std::cout << hexArgbUpper(solveHct(hue, chroma, tone)) << '\n';
        exitStatus = 0;
    });
}

void addScheme(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("scheme", "Print the scheme of a seed as JSON role: AARRGGBB");
    auto seed = std::make_shared<std::string>();
    auto dark = std::make_shared<bool>(false);
    auto options = addSchemeOptions(*command);
    command->add_flag("--dark", *dark, "The dark scheme instead of the light one");
    command->add_option("SEED", *seed, "Required: " + std::string(colorForms));
    command->callback([seed, dark, options, &exitStatus] {
        // Read in its own statement, ahead of the seed: the order in which the arguments of one
        // call are evaluated is unspecified.
        const double contrast = options->contrastLevel();
        const Scheme scheme
            = dynamicScheme(colorFromArgument("SEED", *seed), options->schemeVariant(), contrast, *dark);
        // Starts as an object, since a default json value without any role added would print as
        // null.
        auto out = nlohmann::ordered_json::object();
        for (const auto &[name, color] : schemeRoles(scheme))
            out[std::string(name)] = hexArgbUpper(color);
        std::cout << out.dump() << '\n';
        exitStatus = 0;
    });
}

} // namespace

void addColorCommands(CLI::App &app, int &exitStatus)
{
    addHct(app, exitStatus);
    addTone(app, exitStatus);
    addScheme(app, exitStatus);
}

} // namespace huelark::cli
