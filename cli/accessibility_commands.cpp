/*
 * Registers three subcommands that measure a text and background pair, simulate color-vision
 * deficiencies, and audit a whole palette. Each add function binds options to a shared arguments
 * struct and installs a callback, so the work runs only when the command line is parsed. The
 * options stay plain strings until that callback, which converts and checks them, throws BadInput
 * for what it rejects, and only then prints. Results go out as text or, with --json, as one-line
 * JSON, and the exit status becomes 0 last.
 */
#include "bad_input.h"
#include "choice_option.h"
#include "color_argument.h"
#include "commands.h"
#include "core/color/hex.h"
#include "core/contrast/nearest_passing.h"
#include "core/contrast/pair_contrast.h"
#include "core/exchange/css_hex.h"
#include "core/vision/palette_audit.h"
#include "core/vision/simulation.h"
#include "output.h"
#include "palette_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace huelark::cli {
namespace {

// The format must consume exactly one double, since snprintf cannot check it against the argument:
// "%.2f" with 4.478 gives "4.48".
std::string formatted(const char *format, double value)
{
    // snprintf cuts longer output to 31 characters plus the terminator, and the return copies the
    // text into a string before the buffer goes.
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "4.48:1, Lc 63.1": how a person reads the two measures.
std::string measuresText(double wcagRatio, double apcaLc)
{
    return "WCAG " + formatted("%.2f", wcagRatio) + ":1, APCA Lc " + formatted("%.1f", apcaLc);
}

// Gives JSON null for a missing color, so the key still appears in the output. Both branches are
// spelled as ordered_json because the conditional needs one common type.
nlohmann::ordered_json hexOrNull(const std::optional<Argb> &color)
{
    return color ? nlohmann::ordered_json(hexCodeLower(*color)) : nlohmann::ordered_json(nullptr);
}

// An empty target means that no target was asked for.
struct ContrastArguments {
    std::string text;
    std::string background;
    std::string target;
    bool json = false;
};

void printContrast(const ContrastArguments &arguments)
{
    const Argb text = colorFromArgument("TEXT", arguments.text);
    const Argb background = colorFromArgument("BACKGROUND", arguments.background);
    // Only the background must be opaque; translucent text is accepted and seen over it.
    if (!isOpaque(background))
        throw BadInput(
            "BACKGROUND", arguments.background, "an opaque color: RRGGBB, or AARRGGBB with alpha FF");
    std::optional<ContrastTarget> target;
    if (!arguments.target.empty()) {
        target = contrastTargetFromName(arguments.target);
        if (!target)
            throw BadInput("--target", arguments.target, choiceList(allContrastTargets, contrastTargetName));
    }
    const PairContrast pair = measurePair(text, background);
    std::optional<Argb> fixText;
    std::optional<Argb> fixBackground;
    // Each fix starts from the original pair and changes one side, so the two are alternatives,
    // not a pair to apply together.
    if (target) {
        fixText = nearestPassingText(text, background, *target);
        fixBackground = nearestPassingBackground(text, background, *target);
    }
    if (arguments.json) {
        nlohmann::ordered_json out;
        out["text"] = cssHexCode(text);
        out["background"] = hexCodeLower(background);
        out["wcag"] = pair.wcagRatio;
        out["apca"] = pair.apcaLc;
        // Without a target these keys are still written, as null, so every line has the same keys.
        out["target"] = target ? nlohmann::ordered_json(contrastTargetName(*target)) : nullptr;
        out["passes"] = target ? nlohmann::ordered_json(pair.reaches(*target)) : nullptr;
        // Null here means either that no target was given or that no passing color was found; the
        // "target" key tells the two apart.
        out["fixText"] = hexOrNull(fixText);
        out["fixBackground"] = hexOrNull(fixBackground);
        printOut(out.dump() + "\n");
        return;
    }
    // The figures are rounded for reading, while the verdict below is asked of the unrounded pair:
    // a ratio of 4.496 is shown as 4.50:1.
    std::string line = measuresText(pair.wcagRatio, pair.apcaLc);
    if (target) {
        const auto hexOrNone = [](const std::optional<Argb> &c) { return c ? hexCodeLower(*c) : "none"; };
        line += "; " + std::string(contrastTargetName(*target))
            + (pair.reaches(*target) ? " passes" : " fails") + ", nearest text " + hexOrNone(fixText)
            + ", nearest background " + hexOrNone(fixBackground);
    }
    printOut(line + "\n");
}

void addContrast(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand(
        "contrast", "Print the WCAG 2 ratio and APCA Lc of text on a background, and fixes for a target");
    // The options write into this struct during parsing, after this function has returned; the
    // callback's copy of the pointer keeps it alive until then.
    auto arguments = std::make_shared<ContrastArguments>();
    command->add_option("--target", arguments->target,
        "aa (4.5:1), aaa (7:1), large (3:1), ui (3:1), lc45, lc60, lc75 or lc90 (absolute APCA Lc): also "
        "print whether the pair passes and the nearest passing text and background of the same hue and "
        "chroma");
    command->add_flag("--json", arguments->json, "One line of JSON with full-precision numbers");
    command->add_option("TEXT", arguments->text,
        "Required: the text color, " + std::string(colorForms)
            + "; translucent text is seen over BACKGROUND");
    command->add_option("BACKGROUND", arguments->background, "Required: the opaque background color");
    // The status tells whether the command ran, not whether the pair passes: a failing pair also
    // gives 0. If printContrast throws, exitStatus keeps its earlier value.
    command->callback([arguments, &exitStatus] {
        printContrast(*arguments);
        exitStatus = 0;
    });
}

// Severity is kept as text so that a rejected value can be quoted as typed; the default "1" goes
// through the same conversion.
struct SimulateArguments {
    std::string deficiency;
    std::string severity = "1";
    std::vector<std::string> colors;
    bool json = false;
};

void printSimulations(const SimulateArguments &arguments)
{
    const auto deficiency = deficiencyFromName(arguments.deficiency);
    if (!deficiency)
        throw BadInput("--deficiency", arguments.deficiency, choiceList(allDeficiencies, deficiencyName));
    const double severity = numberFromArgument("--severity", arguments.severity);
    if (severity < 0.0 || severity > 1.0)
        throw BadInput("--severity", arguments.severity, "a number from 0 to 1");
    // The empty value makes BadInput say "COLOR is missing" instead of quoting something.
    if (arguments.colors.empty())
        throw BadInput("COLOR", "", colorForms);
    // Every color is checked before anything is printed.
    std::vector<Argb> colors;
    for (const std::string &color : arguments.colors)
        colors.push_back(colorFromArgument("COLOR", color));
    for (const Argb color : colors) {
        const std::string simulated = hexCodeLower(simulateDeficiency(color, *deficiency, severity));
        if (!arguments.json) {
            printOut(simulated + "\n");
            continue;
        }
        // A second calculation, because the hex code has already been clamped and rounded to
        // displayable channels, while these numbers are reported before clamping.
        const Vec3 linear = simulatedLinear(color, *deficiency, severity);
        nlohmann::ordered_json out;
        out["color"] = cssHexCode(color);
        out["simulated"] = simulated;
        out["linear"] = { linear[0], linear[1], linear[2] };
        printOut(out.dump() + "\n");
    }
}

void addSimulate(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("simulate", "Print colors as seen with a color-vision deficiency");
    auto arguments = std::make_shared<SimulateArguments>();
    command->add_option("--deficiency", arguments->deficiency,
        "Required: protan, deutan, tritan (Machado 2009 anomalies) or achroma (relative luminance as grey)");
    command->add_option(
        "--severity", arguments->severity, "0 (normal vision) to 1 (the dichromacy); default 1");
    command->add_flag("--json", arguments->json,
        "One JSON line per color, with the simulated linear-light red, green and blue before clamping");
    command->add_option("COLOR", arguments->colors, "Required, one or more: " + std::string(colorForms));
    command->callback([arguments, &exitStatus] {
        printSimulations(*arguments);
        exitStatus = 0;
    });
}

// The audit must come from this palette's colors in their order, because names are looked up by
// the audit's index. Pairs and collisions refer to colors by that zero-based index too.
nlohmann::ordered_json auditJson(const ExchangePalette &palette, const PaletteAudit &audit)
{
    nlohmann::ordered_json out;
    out["name"] = palette.name;
    auto colors = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < audit.colors.size(); ++i)
        colors.push_back({ { "name", palette.colors[i].name }, { "color", hexCodeLower(audit.colors[i]) } });
    out["colors"] = colors;
    auto pairs = nlohmann::ordered_json::array();
    // The WCAG ratio is the same in both directions, so one number is enough; APCA depends on
    // which color is the text, so both are given.
    for (const AuditPair &pair : audit.pairs)
        pairs.push_back({ { "first", pair.first }, { "second", pair.second }, { "wcag", pair.wcagRatio },
            { "apcaFirstOnSecond", pair.apcaFirstOnSecond },
            { "apcaSecondOnFirst", pair.apcaSecondOnFirst } });
    out["pairs"] = pairs;
    out["collisionDistance"] = kCollisionDistance;
    nlohmann::ordered_json collisions;
    for (const DeficiencyCollisions &group : audit.collisions) {
        // Starts as an explicit array so that a deficiency without collisions is written as [] and
        // not null.
        auto list = nlohmann::ordered_json::array();
        for (const AuditCollision &c : group.pairs)
            list.push_back({ { "first", c.first }, { "second", c.second }, { "distance", c.distance },
                { "simulatedDistance", c.simulatedDistance } });
        collisions[std::string(deficiencyName(group.deficiency))] = list;
    }
    out["collisions"] = collisions;
    return out;
}

// One line per pair, then one per deficiency: the pairs it makes collide.
std::string auditText(const PaletteAudit &audit)
{
    const auto color = [&audit](std::size_t i) { return hexCodeLower(audit.colors[i]); };
    std::string text;
    // The main Lc has the first color as text on the second; the figure in parentheses swaps them.
    for (const AuditPair &pair : audit.pairs)
        text += color(pair.first) + " " + color(pair.second) + ": "
            + measuresText(pair.wcagRatio, pair.apcaFirstOnSecond) + " ("
            + formatted("%.1f", pair.apcaSecondOnFirst) + " reversed)\n";
    for (const DeficiencyCollisions &group : audit.collisions) {
        text += std::string(deficiencyName(group.deficiency)) + " collisions:";
        if (group.pairs.empty())
            text += " none";
        for (const AuditCollision &c : group.pairs)
            text += " " + color(c.first) + "/" + color(c.second);
        text += "\n";
    }
    return text;
}

// The palette is a path, or "-" for standard input.
struct AuditArguments {
    std::string palette;
    bool json = false;
};

void addAudit(CLI::App &app, int &exitStatus)
{
    auto *command = app.add_subcommand("audit",
        "Print every pair's WCAG ratio and APCA Lc of a palette file, and the pairs each color-vision "
        "deficiency makes collide");
    auto arguments = std::make_shared<AuditArguments>();
    command->add_flag("--json", arguments->json, "One line of JSON with full-precision numbers");
    command->add_option("PALETTE", arguments->palette,
        "Required: a palette file (.gpl, .ase, .tokens.json, or text with hex codes), or - for standard "
        "input");
    command->callback([arguments, &exitStatus] {
        // A file really named "-" can still be read as "./-".
        const ExchangePalette palette = arguments->palette == "-"
            ? readPaletteFromInput("PALETTE")
            : readPaletteFile("PALETTE", arguments->palette);
        // Copied one for one, duplicates included, which keeps the audit's indices valid for the
        // palette's names.
        std::vector<Argb> colors;
        for (const ExchangeColor &color : palette.colors)
            colors.push_back(color.color);
        const PaletteAudit audit = auditPalette(colors);
        printOut(arguments->json ? auditJson(palette, audit).dump() + "\n" : auditText(audit));
        exitStatus = 0;
    });
}

} // namespace

// exitStatus is captured by reference in the callbacks, so it must outlive the parsing of app, not
// just this call.
void addAccessibilityCommands(CLI::App &app, int &exitStatus)
{
    addContrast(app, exitStatus);
    addSimulate(app, exitStatus);
    addAudit(app, exitStatus);
}

} // namespace huelark::cli
