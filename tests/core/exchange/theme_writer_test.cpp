// The theme files checked as their platforms would read them: the Android
// resources by an XML parser, the stylesheet by a real Sass compiler, the
// Kotlin and Dart files by a small grammar of what they may contain, and
// the tokens as JSON; each must hold every role of both schemes once.

#include "core/color/hex.h"
#include "core/exchange/theme_writer.h"
#include "sass_compiler.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <regex>
#include <stdexcept>

namespace huelark {
namespace {

using RoleColors = std::map<std::string, Argb>;

// The name has a space and an apostrophe on purpose: the tests below expect it back as
// mare_d_autunno in the Android names and as mare-d-autunno in the tokens. The tests only read
// this constant.
const ThemeSchemes theme = themeSchemes("Mare d'autunno", 0xFF6750A4, SchemeVariant::Fidelity, 0.5);

// Keyed by role name, so comparing two results ignores the order in which roles were written.
RoleColors rolesOf(const Scheme &scheme)
{
    RoleColors roles;
    for (const auto &[name, color] : schemeRoles(scheme))
        roles[std::string(name)] = color;
    return roles;
}

// The tokens of the Kotlin or Dart we write: identifiers, hex numbers,
// single-quoted strings and punctuation; line comments are skipped.
class Tokens {
public:
    // Splits the whole source at once, so an unclosed string throws here, before parsing begins.
    // Spaces and line ends leave no token: "0xFF6750A4," becomes the two tokens "0xFF6750A4" and
    // ",".
    explicit Tokens(const std::string &source)
    {
        std::size_t i = 0;
        while (i < source.size()) {
            const char c = source[i];
            // The cast keeps bytes above 0x7F from reaching isspace as negative values, for which
            // its behavior is undefined.
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (source.compare(i, 2, "//") == 0) {
                i = source.find('\n', i);
                // A comment on the last line may have no line end; moving to the end of the source
                // then stops the loop. Otherwise i rests on the line end, which the next round
                // skips as space.
                i = i == std::string::npos ? source.size() : i;
            } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                // Names and numbers share this branch. Which of the two a token is gets decided
                // later, by identifier() and color().
                std::size_t end = i;
                while (end < source.size()
                    && (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_'))
                    ++end;
                m_tokens.push_back(source.substr(i, end - i));
                i = end;
            } else if (c == '\'') {
                // Escapes are not understood: a string ends at the next single quote, even one
                // after a backslash.
                const std::size_t end = source.find('\'', i + 1);
                if (end == std::string::npos)
                    throw std::runtime_error("unclosed string");
                // The quotes stay in the token, so a string cannot be taken for an identifier of
                // the same text.
                m_tokens.push_back(source.substr(i, end - i + 1));
                i = end + 1;
            } else {
                // Punctuation is split into single characters, so "()" has to be expected as two
                // tokens.
                m_tokens.emplace_back(1, c);
                ++i;
            }
        }
    }

    bool done() const { return m_next == m_tokens.size(); }
    // At the end this gives "<end>", which the tokenizer cannot produce, since "<" is always a
    // token of its own. A file cut short therefore fails the next expectation instead of being
    // read past its end. The text is static because a reference to it is returned.
    const std::string &peek() const
    {
        static const std::string end = "<end>";
        return done() ? end : m_tokens[m_next];
    }
    // Moves on only when the token matches, so a caller can try one alternative after another at
    // the same place.
    bool take(const std::string &token)
    {
        if (peek() != token)
            return false;
        ++m_next;
        return true;
    }
    // For tokens the grammar leaves no choice about: a mismatch throws, and the test that is
    // parsing fails with both texts named.
    void expect(const std::string &token)
    {
        if (!take(token))
            throw std::runtime_error("expected " + token + ", found " + peek());
    }
    std::string identifier()
    {
        std::string token = peek();
        // Only the first character needs a look, because the tokenizer puts nothing but letters,
        // digits and underscores after it. A number is refused by its leading digit and "<end>" by
        // its "<". Keywords pass as identifiers.
        if (token.empty() || !(std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_'))
            throw std::runtime_error("expected an identifier, found " + token);
        ++m_next;
        return token;
    }
    // Color(0xAARRGGBB)
    Argb color()
    {
        expect("Color");
        expect("(");
        const std::string number = peek();
        // Both the alpha FF and capital digits are required, so 0x806750A4 and 0xff6750a4 are
        // refused alike.
        if (!std::regex_match(number, std::regex("0xFF[0-9A-F]{6}")))
            throw std::runtime_error("expected an opaque 0xAARRGGBB, found " + number);
        ++m_next;
        expect(")");
        // Without its "0x" the number is read in base 16: "FF6750A4" gives 0xFF6750A4.
        return Argb(std::stoul(number.substr(2), nullptr, 16));
    }

private:
    std::vector<std::string> m_tokens;
    // Index of the next unread token. It grows by one, after the token there has been accepted, so
    // it stops at m_tokens.size().
    std::size_t m_next = 0;
};

// emplace keeps the first color and reports the repeat, whereas assigning through [] would let a
// role written twice go unnoticed.
void addOnce(RoleColors &roles, const std::string &name, Argb color)
{
    if (!roles.emplace(name, color).second)
        throw std::runtime_error(name + " given twice");
}

// Named arguments "name = color," (Kotlin) or "name: color," (Dart) up to ")".
RoleColors namedArguments(Tokens &tokens, const std::string &separator)
{
    // The caller has already read the "(". The closing ")" is consumed here on either way out of
    // the loop, and an empty list gives an empty map.
    RoleColors roles;
    while (!tokens.take(")")) {
        const std::string name = tokens.identifier();
        tokens.expect(separator);
        addOnce(roles, name, tokens.color());
        // After a comma the loop condition looks for ")" again, which allows a trailing comma.
        // Without a comma only ")" may follow, so two arguments with no comma between them are
        // refused.
        if (!tokens.take(","))
            tokens.expect(")");
        else
            continue;
        break;
    }
    return roles;
}

// One scheme as its file splits it: the arguments passed to the platform's own scheme type, and
// the roles written in an object or class of their own next to it.
struct ParsedScheme {
    RoleColors inScheme;
    RoleColors beside;
};

// The result is keyed by the function called, lightColorScheme or darkColorScheme. Each val and
// each object fills its own half of an entry, so they may come in any order. Anything else at the
// top level throws at expect("object").
std::map<std::string, ParsedScheme> parseKotlin(const std::string &source)
{
    Tokens tokens(source);
    // Line ends are gone from the tokens, so an import path ends at the first token that does not
    // continue it with a dot.
    while (tokens.take("import")) {
        tokens.identifier();
        while (tokens.take("."))
            tokens.identifier();
    }
    std::map<std::string, ParsedScheme> schemes;
    while (!tokens.done()) {
        if (tokens.take("val")) {
            const std::string name = tokens.identifier();
            tokens.expect("=");
            const std::string function = tokens.identifier();
            tokens.expect("(");
            // The function name becomes a key of the result, so an unknown one has to be stopped
            // before it creates an entry.
            if (function != "lightColorScheme" && function != "darkColorScheme")
                throw std::runtime_error("unknown function " + function);
            schemes[function].inScheme = namedArguments(tokens, "=");
        } else {
            tokens.expect("object");
            const std::string name = tokens.identifier();
            tokens.expect("{");
            // An object has no brightness to read, so its name decides: one containing "Dark" goes
            // with the dark scheme, any other with the light one.
            auto &beside
                = schemes[name.find("Dark") != std::string::npos ? "darkColorScheme" : "lightColorScheme"]
                      .beside;
            while (tokens.take("val")) {
                const std::string role = tokens.identifier();
                tokens.expect("=");
                addOnce(beside, role, tokens.color());
            }
            tokens.expect("}");
        }
    }
    return schemes;
}

// The result is keyed by the word after "Brightness.", so the keys the tests look up are "light"
// and "dark". The import must come first and match exactly, quotes included.
std::map<std::string, ParsedScheme> parseDart(const std::string &source)
{
    Tokens tokens(source);
    tokens.expect("import");
    tokens.expect("'package:flutter/material.dart'");
    tokens.expect(";");
    std::map<std::string, ParsedScheme> schemes;
    while (!tokens.done()) {
        if (tokens.take("const")) {
            tokens.expect("ColorScheme");
            // The name of the constant is read but not compared with anything; the brightness
            // below says which scheme it is.
            tokens.identifier();
            tokens.expect("=");
            tokens.expect("ColorScheme");
            tokens.expect("(");
            // The brightness is read by hand because its value is no Color(...), which is all that
            // namedArguments accepts as a value.
            tokens.expect("brightness");
            tokens.expect(":");
            tokens.expect("Brightness");
            tokens.expect(".");
            const std::string brightness = tokens.identifier();
            tokens.expect(",");
            schemes[brightness].inScheme = namedArguments(tokens, ":");
            tokens.expect(";");
        } else {
            tokens.expect("class");
            const std::string name = tokens.identifier();
            tokens.expect("{");
            // The class must open with its unnamed-argument private constructor, "Name._();",
            // under the same name as the class itself.
            tokens.expect(name);
            tokens.expect(".");
            tokens.expect("_");
            tokens.expect("(");
            tokens.expect(")");
            tokens.expect(";");
            auto &beside = schemes[name.find("Dark") != std::string::npos ? "dark" : "light"].beside;
            while (tokens.take("static")) {
                tokens.expect("const");
                tokens.expect("Color");
                const std::string role = tokens.identifier();
                tokens.expect("=");
                addOnce(beside, role, tokens.color());
                tokens.expect(";");
            }
            tokens.expect("}");
        }
    }
    return schemes;
}

// ColorScheme's parameters in Compose Material 3 (1.2) and Flutter (3.22).
const std::vector<std::string> composeParameters = { "primary", "onPrimary", "primaryContainer",
    "onPrimaryContainer", "inversePrimary", "secondary", "onSecondary", "secondaryContainer",
    "onSecondaryContainer", "tertiary", "onTertiary", "tertiaryContainer", "onTertiaryContainer",
    "background", "onBackground", "surface", "onSurface", "surfaceVariant", "onSurfaceVariant", "surfaceTint",
    "inverseSurface", "inverseOnSurface", "error", "onError", "errorContainer", "onErrorContainer", "outline",
    "outlineVariant", "scrim", "surfaceBright", "surfaceContainer", "surfaceContainerHigh",
    "surfaceContainerHighest", "surfaceContainerLow", "surfaceContainerLowest", "surfaceDim" };
// The order is free, as the lists are only searched. These 46 names and the 3 roles expected
// beside them make 49; the 36 Compose names with their 13 make the same 49.
const std::vector<std::string> flutterParameters
    = { "primary", "onPrimary", "primaryContainer", "onPrimaryContainer", "primaryFixed", "primaryFixedDim",
          "onPrimaryFixed", "onPrimaryFixedVariant", "secondary", "onSecondary", "secondaryContainer",
          "onSecondaryContainer", "secondaryFixed", "secondaryFixedDim", "onSecondaryFixed",
          "onSecondaryFixedVariant", "tertiary", "onTertiary", "tertiaryContainer", "onTertiaryContainer",
          "tertiaryFixed", "tertiaryFixedDim", "onTertiaryFixed", "onTertiaryFixedVariant", "error",
          "onError", "errorContainer", "onErrorContainer", "surface", "onSurface", "surfaceDim",
          "surfaceBright", "surfaceContainerLowest", "surfaceContainerLow", "surfaceContainer",
          "surfaceContainerHigh", "surfaceContainerHighest", "onSurfaceVariant", "outline", "outlineVariant",
          "shadow", "scrim", "inverseSurface", "onInverseSurface", "inversePrimary", "surfaceTint" };

// Every role once, in the scheme type when it has the parameter, else beside.
void expectSplit(const ParsedScheme &parsed, const Scheme &scheme, const std::vector<std::string> &parameters,
    const std::map<std::string, std::string> &renamed = {})
{
    // Starting from the roles beside the scheme makes addOnce throw when a role is written in both
    // places.
    RoleColors all = parsed.beside;
    for (const auto &[platformName, color] : parsed.inScheme) {
        const std::string &name = platformName;
        EXPECT_NE(std::find(parameters.begin(), parameters.end(), name), parameters.end()) << name;
        // The map leads from our role name to the platform's, so going back means searching its
        // values: Flutter's onInverseSurface is found there and stored as inverseOnSurface.
        const auto ours = std::find_if(
            renamed.begin(), renamed.end(), [&name](const auto &r) { return r.second == name; });
        addOnce(all, ours == renamed.end() ? name : ours->first, color);
    }
    // One comparison catches a missing role, an extra one and a wrong color.
    EXPECT_EQ(all, rolesOf(scheme));
    for (const auto &[name, color] : parsed.beside) {
        // Translated to the platform's name first; otherwise inverseOnSurface written beside the
        // Flutter scheme would seem to have no parameter there.
        const auto platformName = renamed.count(name) ? renamed.at(name) : name;
        const bool typeHasIt
            = std::find(parameters.begin(), parameters.end(), platformName) != parameters.end();
        // These three roles may stand beside the scheme even where the parameter list has them;
        // any other role with a parameter must be passed to the scheme.
        EXPECT_TRUE(!typeHasIt || name == "background" || name == "onBackground" || name == "surfaceVariant")
            << name << " is written beside though ColorScheme has it";
    }
}

TEST(ThemeWriterTest, ComposeFileParsesWithEveryRoleInOrBesideItsScheme)
{
    const auto schemes = parseKotlin(writeTheme(ThemeFormat::Compose, theme));
    // Has to hold before the at() calls below: with two entries, neither a scheme is missing nor a
    // third key has slipped in.
    ASSERT_EQ(schemes.size(), 2u);
    expectSplit(schemes.at("lightColorScheme"), theme.light, composeParameters);
    expectSplit(schemes.at("darkColorScheme"), theme.dark, composeParameters);
    // The twelve "Fixed" roles and shadow, which the Compose list above does not have.
    EXPECT_EQ(schemes.at("lightColorScheme").beside.size(), 13u);
}

TEST(ThemeWriterTest, FlutterFileParsesWithFlutterRoleNames)
{
    const auto schemes = parseDart(writeTheme(ThemeFormat::Flutter, theme));
    ASSERT_EQ(schemes.size(), 2u);
    // Our name first, Flutter's second, as expectSplit expects.
    const std::map<std::string, std::string> renamed = { { "inverseOnSurface", "onInverseSurface" } };
    expectSplit(schemes.at("light"), theme.light, flutterParameters, renamed);
    expectSplit(schemes.at("dark"), theme.dark, flutterParameters, renamed);
    // background, onBackground and surfaceVariant, which the Flutter list above leaves out.
    EXPECT_EQ(schemes.at("dark").beside.size(), 3u);
}

// Shows that the two parsers refuse damaged input, without which their passing in the tests above
// would prove little.
TEST(ThemeWriterTest, GrammarChecksRejectBrokenFiles)
{
    std::string kotlin = writeTheme(ThemeFormat::Compose, theme);
    // Takes out the ")" and the comma but leaves the line end, so a Color( stays open and the next
    // name stands where ")" is due. If the text were not found, erase would throw out_of_range
    // here, outside EXPECT_THROW, and the test would fail.
    kotlin.erase(kotlin.find("),\n"), 2);
    EXPECT_THROW(parseKotlin(kotlin), std::runtime_error);
    std::string dart = writeTheme(ThemeFormat::Flutter, theme);
    // "onSecondary:" is 12 characters long, and its colon keeps onSecondaryContainer from
    // matching. The result is valid grammar with primary given twice, which addOnce refuses.
    dart.replace(dart.find("onSecondary:"), 12, "primary:");
    EXPECT_THROW(parseDart(dart), std::runtime_error);
}

TEST(ThemeWriterTest, AndroidResourcesAreWellFormedWithEveryRoleLightAndDark)
{
    const std::string xml = writeTheme(ThemeFormat::Android, theme);
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    RoleColors colors;
    // atEnd() also turns true on an error, so malformed XML ends the loop quietly; hasError()
    // below tells the two apart.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"color") {
            // The attribute is read before the text, because readElementText() moves the reader on
            // to the closing tag.
            const std::string name
                = reader.attributes().value(QStringLiteral("name")).toString().toStdString();
            const std::string value = reader.readElementText().toStdString();
            ASSERT_TRUE(std::regex_match(name, std::regex("[a-z][a-z0-9_]*"))) << name;
            ASSERT_TRUE(std::regex_match(value, std::regex("#[0-9A-F]{6}"))) << value;
            // The file gives no alpha, so it is put back before comparing: "#6750A4" becomes
            // 0xFF6750A4.
            addOnce(colors, name, 0xFF000000u | Argb(std::stoul(value.substr(1), nullptr, 16)));
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    RoleColors expected;
    for (const auto &[mode, scheme] :
        { std::pair { "light", &theme.light }, std::pair { "dark", &theme.dark } }) {
        for (const auto &[role, color] : schemeRoles(*scheme)) {
            // Each capital becomes an underscore and its small letter: onPrimaryContainer gives
            // on_primary_container, and the full name is then
            // mare_d_autunno_light_on_primary_container.
            std::string snake;
            for (char c : role)
                snake += std::isupper(static_cast<unsigned char>(c))
                    ? std::string("_") + char(std::tolower(c))
                    : std::string(1, c);
            expected["mare_d_autunno_" + std::string(mode) + "_" + snake] = color;
        }
    }
    EXPECT_EQ(colors, expected);
}

TEST(ThemeWriterTest, StylesheetCompilesToLightDarkAndPreferredDark)
{
    // A missing compiler fails the test instead of skipping it, so a run cannot pass with the
    // stylesheet unchecked.
    if (!sassCompilerFound())
        FAIL() << "sassc is not installed (tools/dev.sh installs it)";
    const Compiled compiled = compileWithSass(writeTheme(ThemeFormat::Css, theme));
    ASSERT_EQ(compiled.status, 0) << compiled.css;
    // Each rule's custom properties, by selector.
    std::map<std::string, std::map<std::string, std::string>> rules;
    // Neither part may hold a brace, so only innermost rules match. For a rule inside @media this
    // yields the rule's own selector and loses the media condition, which is why the condition is
    // looked for separately at the end.
    const std::regex rule(R"(([^{}]+)\{([^{}]*)\})");
    const std::regex declaration(R"(--md-sys-color-([a-z-]+):\s*(#[0-9a-f]{6});)");
    for (auto it = std::sregex_iterator(compiled.css.begin(), compiled.css.end(), rule);
         it != std::sregex_iterator(); ++it) {
        // Text before a brace can include a comment, which would become part of the selector. The
        // lazy match stops at the first end of comment, so text between two comments survives.
        const std::string uncommented
            = std::regex_replace((*it)[1].str(), std::regex(R"(/\*[\s\S]*?\*/)"), "");
        const std::string selector = std::regex_replace(uncommented, std::regex(R"(^\s+|\s+$)"), "");
        // Kept in a variable because the iterators below point into it; a temporary string would
        // be gone before they are used.
        const std::string body = (*it)[2];
        for (auto d = std::sregex_iterator(body.begin(), body.end(), declaration);
             d != std::sregex_iterator(); ++d)
            rules[selector][(*d)[1]] = (*d)[2];
    }
    // The property names as the stylesheet spells them: onPrimary becomes on-primary, with the
    // color in small hex digits.
    const auto expected = [](const Scheme &scheme) {
        std::map<std::string, std::string> out;
        for (const auto &[role, color] : schemeRoles(scheme)) {
            std::string kebab;
            for (char c : role)
                kebab += std::isupper(static_cast<unsigned char>(c))
                    ? std::string("-") + char(std::tolower(c))
                    : std::string(1, c);
            out[kebab] = hexCodeLower(color);
        }
        return out;
    };
    // A selector that is absent gives an empty map through [], so it shows up as a failed
    // comparison along with the compiled text.
    EXPECT_EQ(rules[":root, .light"], expected(theme.light)) << compiled.css;
    EXPECT_EQ(rules[":root:not(.light)"], expected(theme.dark)) << compiled.css;
    EXPECT_EQ(rules[".dark"], expected(theme.dark)) << compiled.css;
    EXPECT_NE(compiled.css.find("@media (prefers-color-scheme: dark)"), std::string::npos);
}

TEST(ThemeWriterTest, TokensHoldALightAndADarkGroupAndTheName)
{
    const auto tokens = nlohmann::json::parse(writeTheme(ThemeFormat::Tokens, theme));
    const auto &group = tokens.at("mare-d-autunno");
    EXPECT_EQ(group.at("$extensions").at("io.github.huelark").at("name"), theme.name);
    for (const auto &[mode, scheme] :
        { std::pair { "light", &theme.light }, std::pair { "dark", &theme.dark } }) {
        // With the count fixed, finding every role by name below also rules out any extra entry.
        ASSERT_EQ(group.at(mode).size(), kSchemeRoleCount);
        for (const auto &[role, color] : schemeRoles(*scheme)) {
            const auto &token = group.at(mode).at(std::string(role));
            EXPECT_EQ(token.at("$type"), "color");
            EXPECT_EQ(token.at("$value").at("hex"), hexCodeLower(color)) << role;
            // Compared exactly: the number in the file must read back as the same double that the
            // division gives.
            EXPECT_EQ(token.at("$value").at("components").at(0).get<double>(), redFromArgb(color) / 255.0);
        }
    }
}

TEST(ThemeWriterTest, ASavedSchemeIsRecognizedByItsRoleNamesAlone)
{
    // Each name is a role followed by its mode in Italian, such as "primary (chiaro)", with the
    // whole light scheme before the dark one.
    ExchangePalette saved { "Salvato", {} };
    for (const auto &[mode, scheme] :
        { std::pair { " (chiaro)", &theme.light }, std::pair { " (scuro)", &theme.dark } }) {
        for (const auto &[role, color] : schemeRoles(*scheme))
            saved.colors.push_back({ std::string(role) + mode, color });
    }
    const auto recognized = themeSchemesOfPalette(saved);
    ASSERT_TRUE(recognized);
    EXPECT_EQ(schemeRoles(recognized->light), schemeRoles(theme.light));
    EXPECT_EQ(schemeRoles(recognized->dark), schemeRoles(theme.dark));
    EXPECT_FALSE(recognized->origin);
    // Without its origin a file says less of itself.
    EXPECT_NE(writeTheme(ThemeFormat::Css, *recognized).find("salvato: Material 3 colors, made by Huelark"),
        std::string::npos);

    // Three palettes one step away from the accepted one: a name that is no role, one color too
    // few, and the right names with the first two out of order. None may be taken for a theme.
    ExchangePalette renamed = saved;
    renamed.colors[3].name = "onPrimaryContainers";
    ExchangePalette shorter = saved;
    shorter.colors.pop_back();
    ExchangePalette swapped = saved;
    std::swap(swapped.colors[0], swapped.colors[1]);
    for (const ExchangePalette *other : { &renamed, &shorter, &swapped })
        EXPECT_FALSE(themeSchemesOfPalette(*other));
}

TEST(ThemeWriterTest, FormatNamesRoundTrip)
{
    // Runs over the list of formats itself, so a format added there is checked without a change
    // here.
    for (ThemeFormat format : kThemeFormats)
        EXPECT_EQ(themeFormatFromName(themeFormatName(format)), format);
    EXPECT_FALSE(themeFormatFromName("xml"));
}

} // namespace
} // namespace huelark
