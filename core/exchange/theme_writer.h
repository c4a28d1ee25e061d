#pragma once

#include "core/color/argb.h"
#include "core/exchange/exchange_palette.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_variant.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace huelark {

// The files a scheme is exported to as a theme for other platforms.
enum class ThemeFormat {
    Android, // res/values colors.xml: every role, light and dark
    Compose, // Kotlin: lightColorScheme(...) and darkColorScheme(...)
    Flutter, // Dart: ColorScheme(brightness: ...) light and dark
    Css, // custom properties, dark by prefers-color-scheme and a .dark class
    Tokens, // design tokens (DTCG), a light and a dark group
};

inline constexpr std::array kThemeFormats = { ThemeFormat::Android, ThemeFormat::Compose,
    ThemeFormat::Flutter, ThemeFormat::Css, ThemeFormat::Tokens };

// "android", "compose", "flutter", "css", "tokens": the names scripts use.
std::string_view themeFormatName(ThemeFormat format);
std::optional<ThemeFormat> themeFormatFromName(std::string_view name);

// What a file of the format is called after its base name, with the dot:
// ".colors.xml", ".kt", ".dart", ".css", ".tokens.json".
std::string_view themeFileSuffix(ThemeFormat format);

// What a scheme was made from.
struct SchemeOrigin {
    Argb seed;
    SchemeVariant variant;
    double contrastLevel;
};

// A scheme in both its light and dark forms, and what it was made from
// when that is known.
struct ThemeSchemes {
    // Any text; the files use its token name (token_name.h) for their
    // identifiers and the name itself only where a string can hold it.
    std::string name;
    std::optional<SchemeOrigin> origin;
    Scheme light;
    Scheme dark;
};

// The light and dark dynamic schemes of a seed.
ThemeSchemes themeSchemes(std::string name, Argb seed, SchemeVariant variant, double contrastLevel);

// The schemes of a palette saved from the generator's Material scheme:
// every role light, then every role dark, in the order of kSchemeRoles,
// each named by its role alone or followed by a space and more ("primary
// (light)", "primary (chiaro)"). Nothing for any other palette.
std::optional<ThemeSchemes> themeSchemesOfPalette(const ExchangePalette &palette);

// The theme as a file of the format. Roles the platform's scheme type has
// no place for are written beside it as named colors (Compose: shadow and
// the fixed roles; Flutter: background, onBackground and surfaceVariant,
// which its ColorScheme deprecates).
std::string writeTheme(ThemeFormat format, const ThemeSchemes &theme);

} // namespace huelark
