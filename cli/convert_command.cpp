/*
 * Converts CSS colors to the requested spaces and prints them as text or JSON. The names given to
 * --to become a list of targets once, and then each color, from the arguments or from standard
 * input, is parsed, converted and printed on its own. A color that cannot be read is reported
 * without stopping the ones after it, and the command's status remembers that it happened.
 */
#include "bad_input.h"
#include "choice_option.h"
#include "commands.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/css_serializer.h"
#include "core/colorspace/gamut.h"
#include "core/exchange/css_hex.h"
#include "core/text/quoted_input.h"
#include "input_lines.h"
#include "output.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace huelark::cli {
namespace {

using namespace huelark::colorspace;

// The COLOR that reads colors from standard input.
constexpr std::string_view colorsFromInput = "-";

// Room for a color with comments around it; longer lines are refused.
constexpr std::size_t maxColorLineBytes = 4096;

// Completes the message for an input line that is too long; a color that fails to parse gets the
// parser's own reason instead.
constexpr std::string_view expectedColor
    = "a CSS color such as #1e88e5, rgb(30 136 229), oklch(0.62 0.17 254)";

constexpr std::string_view convertHelp
    = "COLOR is any CSS Color 4 color: #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba(), hsl(), hsla(), "
      "hwb(), lab(), lch(), oklab(), oklch(), color() with any space below, a color name or transparent. "
      "SPACE is hex (#rrggbb, or #rrggbbaa when not opaque: sRGB after CSS gamut mapping) or one of srgb, "
      "srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz-d65, xyz-d50, lab, lch, oklab, oklch, "
      "hsl, hwb, hsv, cmyk (naive device CMYK, not color-managed); without --to, hex and all of them. "
      "Plain output: one line per color and SPACE, its CSS text (unmapped). --json: one object per color "
      "and line, {\"input\", \"hex\", \"inSrgb\", \"inP3\", \"to\": {SPACE: {\"coords\", \"alpha\", "
      "\"css\"}}}, coordinates in CSS Color 4's reference ranges, null for a powerless hue. With COLOR -: "
      "one color per line from standard input. A bad color is named with the character where it goes wrong "
      "on stderr, the others are still converted, and the status is then 2.";

// A target: hex, or a space.
using Target = std::optional<Space>;

// An empty optional stands for hex. Without names the result is hex followed by every space;
// otherwise it keeps the order and the repeats of the command line.
std::vector<Target> targetsFromNames(const std::vector<std::string> &names)
{
    std::vector<Target> targets;
    if (names.empty()) {
        targets.emplace_back(std::nullopt);
        for (const Space space : allSpaces)
            targets.emplace_back(space);
        return targets;
    }
    for (const std::string &name : names) {
        if (name == "hex") {
            targets.emplace_back(std::nullopt);
        } else if (const auto space = spaceFromName(name)) {
            targets.emplace_back(*space);
        } else {
            // choiceList joins its last two names with "or", so with "hex, " in front the message
            // reads as one list of the form "hex, a, b or c".
            throw BadInput("--to", name, "hex, " + choiceList(allSpaces, spaceName));
        }
    }
    return targets;
}

nlohmann::ordered_json coordinatesJson(const SpaceColor &color)
{
    auto coords = nlohmann::ordered_json::array();
    for (int i = 0; i < coordinateCount(color.space); ++i) {
        const double c = color.coords[std::size_t(i)];
        // A default-constructed json value is null, which is how a missing coordinate is told from
        // a real 0.
        coords.push_back(isMissing(c) ? nlohmann::ordered_json() : nlohmann::ordered_json(c));
    }
    return coords;
}

std::string convertedText(
    std::string_view input, const SpaceColor &color, const std::vector<Target> &targets, bool json)
{
    // Taken from the color as parsed, not from a converted target, so it is the same whatever --to
    // asks for. Both output forms use it.
    const std::string hex = cssHexCode(argbFromColor(color));
    if (!json) {
        std::string lines;
        for (const Target &target : targets)
            lines += (target ? cssText(convertForDisplay(color, *target)) : hex) + '\n';
        return lines;
    }
    nlohmann::ordered_json out;
    out["input"] = std::string(input);
    out["hex"] = hex;
    out["inSrgb"] = inGamut(color, Space::srgb);
    out["inP3"] = inGamut(color, Space::displayP3);
    // to refers to an element inside out. ordered_json keeps its members in a vector, so adding
    // another key to out after this could move them and leave the reference dangling; "to" has to
    // be the last key.
    auto &to = out["to"] = nlohmann::ordered_json::object();
    for (const Target &target : targets) {
        // hex already has its own key above, so --json with only --to hex gives an empty "to"
        // object.
        if (!target)
            continue;
        const SpaceColor shown = convertForDisplay(color, *target);
        // A space named twice writes the same key again and appears once, whereas the plain output
        // prints a line for each mention.
        to[std::string(spaceName(*target))]
            = { { "coords", coordinatesJson(shown) }, { "alpha", shown.alpha }, { "css", cssText(shown) } };
    }
    // A comment in a color may hold bytes that are not UTF-8.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

void printConverted(
    const std::string &argument, std::string_view text, const std::vector<Target> &targets, bool json)
{
    SpaceColor color;
    try {
        color = parseCssColor(text);
    } catch (const CssColorError &error) {
        throw BadInput(argument + ": " + quoteInput(text) + ": " + error.what());
    }
    printOut(convertedText(text, color, targets, json));
}

} // namespace

void addConvertCommand(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("convert", "Print colors in other color spaces, as CSS text or JSON");
    command->footer(std::string(convertHelp));
    auto names = std::make_shared<std::vector<std::string>>();
    auto json = std::make_shared<bool>(false);
    auto colors = std::make_shared<std::vector<std::string>>();
    // Without allow_extra_args(false) an option bound to a vector would also take the words after
    // its value: in "--to hex teal", teal must remain a COLOR.
    command->add_option("--to", *names, "A SPACE to print; repeat for more; default: hex and every space")
        ->allow_extra_args(false)
        ->type_name("SPACE");
    command->add_flag("--json", *json, "One JSON object per color instead of CSS text");
    command->add_option("COLOR", *colors, "Required: CSS color texts; - for one per line from standard input")
        ->required();
    command->callback([names, json, colors, &exitStatus] {
        // Resolved before the first color and outside reportingBadInput, so an unknown SPACE ends
        // the command before any output.
        const std::vector<Target> targets = targetsFromNames(*names);
        int status = 0;
        for (std::size_t i = 0; i < colors->size(); ++i) {
            const std::string &text = (*colors)[i];
            // "-" can stand among other colors; the input lines are then converted at its place in
            // the order.
            if (text == colorsFromInput) {
                if (forEachInputLine(maxColorLineBytes, expectedColor,
                        [&](const std::string &argument, std::string_view line) {
                            printConverted(argument, line, targets, *json);
                        })
                    != 0)
                    status = badInputStatus;
                continue;
            }
            // Labels count from 1, so the second text is "COLOR 2". The handler catches BadInput
            // only; other exceptions, such as a failed write, still end the command.
            if (reportingBadInput(
                    [&] { printConverted("COLOR " + std::to_string(i + 1), text, targets, *json); })
                != 0)
                status = badInputStatus;
        }
        // status is only ever raised, so a good color after a bad one does not hide the failure.
        exitStatus = status;
    });
}

} // namespace huelark::cli
