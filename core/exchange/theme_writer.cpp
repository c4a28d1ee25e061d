/*
 * Turns the light and dark schemes of a theme into the text of one file in the chosen format. The
 * schemes come from a seed through themeSchemes or from a saved palette through
 * themeSchemesOfPalette. writeTheme then picks the writer for the format, which walks schemeRoles
 * for both modes and puts role names and colors into the platform's spelling. Identifiers and
 * header comments are built from the token form of the theme's name, so that free text cannot
 * break their syntax.
 */
#include "core/exchange/theme_writer.h"

#include "core/color/hex.h"
#include "core/exchange/token_name.h"
#include "core/scheme/dynamic_scheme.h"
#include "core/text/shortest_decimal.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace huelark {
namespace {

// Indexed by the ThemeFormat value, so the order has to follow the enum. A forgotten entry would
// compile and be an empty name.
constexpr std::array<std::string_view, kThemeFormats.size()> kNames
    = { "android", "compose", "flutter", "css", "tokens" };
constexpr std::array<std::string_view, kThemeFormats.size()> kSuffixes
    = { ".colors.xml", ".kt", ".dart", ".css", ".tokens.json" };

// Finds the word wherever it stands, so "primaryFixedDim" counts as well as "onPrimaryFixed".
bool isFixedRole(std::string_view role)
{
    return role.find("Fixed") != std::string_view::npos;
}

// "onPrimaryContainer" with each capital as separator + lower case letter.
std::string separatedRole(std::string_view role, char separator)
{
    // With "_" as separator "onPrimaryContainer" gives "on_primary_container". A capital in first
    // place would give a leading separator.
    std::string out;
    for (char c : role) {
        if (c >= 'A' && c <= 'Z') {
            out += separator;
            out += char(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

// The theme's token name as one identifier: "ocean-blue" is "oceanBlue"
// (or "OceanBlue").
std::string camelName(const ThemeSchemes &theme, bool upperFirst)
{
    std::string out;
    // Set by a dash and cleared by the next character, even a digit, which has no upper case:
    // "blue-2x" becomes "blue2x".
    bool upper = upperFirst;
    for (char c : tokenName(theme.name, "theme")) {
        if (c == '-') {
            upper = true;
            continue;
        }
        out += upper && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        upper = false;
    }
    return out;
}

// What every file says of itself, with the name in its token form, which no
// comment syntax can be broken by.
std::string origin(const ThemeSchemes &theme)
{
    std::string made = tokenName(theme.name, "theme") + ": Material 3 colors, ";
    // A theme without an origin skips this part, and the text goes straight on to its last words.
    if (const auto &from = theme.origin) {
        made += std::string(schemeVariantName(from->variant)) + " scheme of seed " + hexCodeUpper(from->seed)
            + " at contrast " + shortestDecimal(from->contrastLevel) + ", ";
    }
    return made + "made by Huelark";
}

std::string argbLiteral(Argb color)
{
    // Forces the alpha byte to FF, since themes are written opaque: 0x00336699 is written as
    // 0xFF336699.
    return "0x" + hexArgbUpper(0xFF000000u | color);
}

std::string android(const ThemeSchemes &theme)
{
    // Goes through the camel form and back to lower case: "Ocean Blue" is "oceanBlue", then
    // "ocean_blue", and a full resource name is "ocean_blue_light_on_primary".
    const std::string prefix = separatedRole(camelName(theme, false), '_');
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- " + origin(theme)
        + ".\n     Refer to the light colors from res/values/themes.xml and to the dark ones from\n"
          "     res/values-night/themes.xml. -->\n<resources>\n";
    // Both modes go into the same file, so the label in each name keeps the light and dark entries
    // apart. The pairs hold pointers to avoid copying the schemes.
    for (const auto &[label, scheme] :
        { std::pair { "light", &theme.light }, std::pair { "dark", &theme.dark } }) {
        for (const auto &[role, color] : schemeRoles(*scheme)) {
            out += "    <color name=\"" + prefix + "_" + label + "_" + separatedRole(role, '_') + "\">"
                + hexCodeUpper(color) + "</color>\n";
        }
    }
    out += "</resources>\n";
    return out;
}

std::string compose(const ThemeSchemes &theme)
{
    const std::string name = camelName(theme, false);
    const std::string type = camelName(theme, true);
    std::string out = "// " + origin(theme)
        + ".\n\n"
          "import androidx.compose.material3.darkColorScheme\n"
          "import androidx.compose.material3.lightColorScheme\n"
          "import androidx.compose.ui.graphics.Color\n";
    const auto outside = [](std::string_view role) { return role == "shadow" || isFixedRole(role); };
    for (const auto &[label, function, scheme] : { std::tuple { "Light", "lightColorScheme", &theme.light },
             std::tuple { "Dark", "darkColorScheme", &theme.dark } }) {
        out += "\nval " + name + label + "ColorScheme = " + function + "(\n";
        // The call's argument list is still open while the roles are walked, so roles that do not
        // belong in it are gathered here and written after its closing parenthesis.
        std::string extra;
        for (const auto &[role, color] : schemeRoles(*scheme)) {
            const std::string value = "Color(" + argbLiteral(color) + ")";
            if (outside(role))
                extra += "    val " + std::string(role) + " = " + value + "\n";
            else
                out += "    " + std::string(role) + " = " + value + ",\n";
        }
        out.append(")\n\n// The roles ColorScheme has no parameter for.\nobject ")
            .append(type)
            .append(label)
            .append("ExtraColors {\n")
            .append(extra)
            .append("}\n");
    }
    return out;
}

std::string flutter(const ThemeSchemes &theme)
{
    const std::string name = camelName(theme, false);
    const std::string type = camelName(theme, true);
    std::string out = "// " + origin(theme) + ".\n\nimport 'package:flutter/material.dart';\n";
    const auto outside = [](std::string_view role) {
        return role == "background" || role == "onBackground" || role == "surfaceVariant";
    };
    for (const auto &[label, brightness, scheme] :
        { std::tuple { "Light", "light", &theme.light }, std::tuple { "Dark", "dark", &theme.dark } }) {
        out += "\nconst ColorScheme " + name + label + "ColorScheme = ColorScheme(\n  brightness: Brightness."
            + brightness + ",\n";
        std::string extra;
        for (const auto &[role, color] : schemeRoles(*scheme)) {
            const std::string value = "Color(" + argbLiteral(color) + ")";
            if (outside(role)) {
                extra += "  static const Color " + std::string(role) + " = " + value + ";\n";
                continue;
            }
            // Flutter's ColorScheme has its own name for this one parameter; the other roles
            // written here keep theirs.
            const std::string flutterRole
                = role == "inverseOnSurface" ? "onInverseSurface" : std::string(role);
            out.append("  ").append(flutterRole).append(": ").append(value).append(",\n");
        }
        // The class gets just a private named constructor, so code in other Dart libraries cannot
        // make an instance and uses only its static constants.
        const std::string extraType = type + label + "ExtraColors";
        out.append(");\n\n// The roles ColorScheme deprecates, for code that still wants them.\nclass ")
            .append(extraType)
            .append(" {\n  ")
            .append(extraType)
            .append("._();\n\n")
            .append(extra)
            .append("}\n");
    }
    return out;
}

// The indent goes before the selector, each declaration and the closing brace, so the same block
// can also sit inside a media query.
std::string cssBlock(const std::string &selector, const Scheme &scheme, const std::string &indent)
{
    std::string out = indent + selector + " {\n";
    for (const auto &[role, color] : schemeRoles(scheme))
        out += indent + "  --md-sys-color-" + separatedRole(role, '-') + ": " + hexCodeLower(color) + ";\n";
    out += indent + "}\n";
    return out;
}

std::string css(const ThemeSchemes &theme)
{
    // The order and the selectors decide which block wins. ":root:not(.light)" outranks ":root"
    // but leaves a root with the class light even when the system prefers dark. ".dark" has the
    // same specificity as ":root" and ".light", so it has to come after them to win.
    return "/* " + origin(theme)
        + ".\n   Light by default, dark when the system prefers it; a .light or .dark class\n"
          "   on an element chooses for it and what it holds. */\n"
        + cssBlock(":root, .light", theme.light, "") + "\n@media (prefers-color-scheme: dark) {\n"
        + cssBlock(":root:not(.light)", theme.dark, "  ") + "}\n\n" + cssBlock(".dark", theme.dark, "");
}

std::string tokens(const ThemeSchemes &theme)
{
    // Channel 51 becomes 0.2, and the tokens reader gets 51 back by multiplying by 255 and
    // rounding.
    const auto component = [](int channel) { return double(channel) / 255.0; };
    // The ordered kind keeps keys as they are inserted, so the description comes first and the
    // roles keep the order of schemeRoles.
    nlohmann::ordered_json root;
    nlohmann::ordered_json &group = root[tokenName(theme.name, "theme")];
    group["$description"] = origin(theme);
    // ordered_json stores its members in a vector, so a new key in group can move the others and
    // leave references to them dangling. made is therefore filled before the modes are added, and
    // mode below is taken afresh for each label.
    nlohmann::ordered_json &made = group["$extensions"]["io.github.huelark"];
    made["name"] = theme.name;
    if (const auto &from = theme.origin) {
        made["seed"] = hexCodeLower(from->seed);
        made["variant"] = schemeVariantName(from->variant);
        made["contrastLevel"] = from->contrastLevel;
    }
    for (const auto &[label, scheme] :
        { std::pair { "light", &theme.light }, std::pair { "dark", &theme.dark } }) {
        nlohmann::ordered_json &mode = group[label];
        for (const auto &[role, color] : schemeRoles(*scheme)) {
            // The library turns a braced list into an object when each element is a pair starting
            // with a string, and into an array otherwise, as with the three components.
            mode[std::string(role)] = { { "$type", "color" },
                { "$value",
                    { { "colorSpace", "srgb" },
                        { "components",
                            { component(redFromArgb(color)), component(greenFromArgb(color)),
                                component(blueFromArgb(color)) } },
                        { "hex", hexCodeLower(color) } } } };
        }
    }
    // The name is stored as it came and may hold bytes that are not UTF-8; the replace handler
    // writes U+FFFD for them, where the default one would throw.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace

std::string_view themeFormatName(ThemeFormat format)
{
    return kNames[std::size_t(format)];
}

std::optional<ThemeFormat> themeFormatFromName(std::string_view name)
{
    for (ThemeFormat format : kThemeFormats) {
        if (kNames[std::size_t(format)] == name)
            return format;
    }
    return std::nullopt;
}

std::string_view themeFileSuffix(ThemeFormat format)
{
    return kSuffixes[std::size_t(format)];
}

ThemeSchemes themeSchemes(std::string name, Argb seed, SchemeVariant variant, double contrastLevel)
{
    // The values fill the members in their declared order, so the call with false gives light and
    // the one with true gives dark.
    return { std::move(name), SchemeOrigin { seed, variant, contrastLevel },
        dynamicScheme(seed, variant, contrastLevel, false),
        dynamicScheme(seed, variant, contrastLevel, true) };
}

std::optional<ThemeSchemes> themeSchemesOfPalette(const ExchangePalette &palette)
{
    if (palette.colors.size() != 2 * kSchemeRoleCount)
        return std::nullopt;
    // A palette does not tell the seed, so the origin stays empty and the writers leave its
    // details out.
    ThemeSchemes theme { palette.name, std::nullopt, {}, {} };
    for (std::size_t i = 0; i < palette.colors.size(); ++i) {
        // The index wraps around after the last role, so color kSchemeRoleCount is the first role
        // again, this time of the dark scheme.
        const SchemeRole &role = kSchemeRoles[i % kSchemeRoleCount];
        const std::string &name = palette.colors[i].name;
        // The name has to end or go on with a space after the role, otherwise "primaryContainer"
        // would pass for "primary".
        const bool named = name.starts_with(role.name)
            && (name.size() == role.name.size() || name[role.name.size()] == ' ');
        if (!named)
            return std::nullopt;
        Scheme &scheme = i < kSchemeRoleCount ? theme.light : theme.dark;
        // Sets the role's field through its member pointer, with full alpha whatever the palette's
        // color had.
        scheme.*role.member = 0xFF000000u | palette.colors[i].color;
    }
    return theme;
}

std::string writeTheme(ThemeFormat format, const ThemeSchemes &theme)
{
    switch (format) {
    case ThemeFormat::Android:
        return android(theme);
    case ThemeFormat::Compose:
        return compose(theme);
    case ThemeFormat::Flutter:
        return flutter(theme);
    case ThemeFormat::Css:
        return css(theme);
    case ThemeFormat::Tokens:
        return tokens(theme);
    }
    // Reached only by a value that is none of the enumerators, which gives empty text.
    return {};
}

} // namespace huelark
