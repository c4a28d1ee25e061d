/*
 * Reads one color from a text in a single forward pass over the tokens of a CssTokenizer. The
 * first token decides the path (hash, name or function), and after the color only the end of the
 * text may follow. For a function, arguments() collects raw tokens and checks just the
 * punctuation; then the count is checked, and only after that do component(), hue() and alpha()
 * turn tokens into numbers. The steps share the one tokenizer, which never goes back, so they must
 * run in the order the text is written. A failure throws CssColorError with a character position,
 * and no partial color is returned.
 */
#include "core/colorspace/css_color_parser.h"

#include "core/colorspace/css_tokenizer.h"
#include "core/colorspace/named_colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace huelark::colorspace {
namespace {

using Kind = CssToken::Kind;

// The coordinate written as none. As it is a NaN, finite() has to refuse the NaN the tokenizer
// gives for a number that does not fit a double, or such a number would pass for none.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view colorForms
    = "a CSS color such as #1e88e5, rgb(30 136 229), oklch(0.62 0.17 254) or a color name";

std::string quoted(std::string_view text)
{
    constexpr std::size_t shown = 30;
    return '"' + std::string(text.substr(0, shown)) + (text.size() > shown ? "…" : "") + '"';
}

// A function token's text ends at its '(', so the rest is only hinted at: calc( is shown as
// "calc(…)".
std::string described(const CssToken &token)
{
    switch (token.kind) {
    case Kind::end:
        return "the end of the text";
    case Kind::function:
        return quoted(std::string(token.text) + "…)");
    default:
        return quoted(token.text);
    }
}

class ColorParser {
public:
    explicit ColorParser(std::string_view text)
        : m_tokens(text)
    { }

    SpaceColor parse()
    {
        const CssToken first = m_tokens.next();
        SpaceColor color;
        switch (first.kind) {
        case Kind::hash:
            color = hexColor(first);
            break;
        case Kind::identifier:
            color = namedOrTransparent(first);
            break;
        case Kind::function:
            color = function(first);
            break;
        case Kind::end:
            fail(first, "no color; expected " + std::string(colorForms));
        default:
            fail(first, "expected " + std::string(colorForms) + ", found " + described(first));
        }
        // The readers stop right behind the color's last token, so anything left over, such as the
        // second name in "red blue", is caught here. Without this check it would be dropped
        // silently.
        const CssToken after = m_tokens.next();
        if (after.kind != Kind::end)
            fail(after, "unexpected " + described(after) + " after the color");
        return color;
    }

private:
    // The arguments of a function: its values, with what separates them.
    struct Arguments {
        // Tokens as written; whether each one suits its place is decided later by component() and
        // hue(). Until legacyAlphaSplit() has run, the alpha of the comma form is in here too.
        std::vector<CssToken> values;
        bool commas = false;
        CssToken firstComma;
        // Filled by arguments() after a slash or by legacyAlphaSplit() in the comma form; when
        // empty, alpha() gives 1.
        std::optional<CssToken> alpha;
        CssToken close;
    };

    [[noreturn]] void fail(const CssToken &token, const std::string &reason) const
    {
        throw CssColorError(m_tokens.characterPosition(token.offset), reason);
    }

    SpaceColor hexColor(const CssToken &token) const
    {
        const std::string_view digits = token.name;
        // The digits are checked before their count, so "#1g" is reported at the g, character 3,
        // and not as having 2 digits. It also means that std::stoi below meets hex digits only.
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(digits[i]))) {
                throw CssColorError(m_tokens.characterPosition(token.offset + 1 + i),
                    "a hex color takes only the digits 0-9 and a-f, found " + quoted(digits.substr(i, 1)));
            }
        }
        const std::size_t n = digits.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            fail(token, "a hex color has 3, 4, 6 or 8 digits, found " + std::to_string(n));
        const bool shortForm = n <= 4;
        // A short digit is doubled: in #f80 the 8 becomes 88, which is 136 / 255 = 0.533. Long
        // forms are read in pairs: in #1e88e5 index 1 takes the digits 2 and 3, again 88.
        const auto channel = [&](std::size_t index) {
            const std::string pair
                = shortForm ? std::string(2, digits[index]) : std::string(digits.substr(2 * index, 2));
            return std::stoi(pair, nullptr, 16) / 255.0;
        };
        const bool hasAlpha = n == 4 || n == 8;
        return { Space::srgb, { channel(0), channel(1), channel(2), 0 }, hasAlpha ? channel(3) : 1.0 };
    }

    SpaceColor namedOrTransparent(const CssToken &token) const
    {
        const std::string name = asciiLower(token.name);
        // This name needs alpha 0, while each name found by namedColor() gets alpha 1.
        if (name == "transparent")
            return { Space::srgb, { 0, 0, 0, 0 }, 0 };
        if (const auto argb = namedColor(name)) {
            return { Space::srgb,
                { redFromArgb(*argb) / 255.0, greenFromArgb(*argb) / 255.0, blueFromArgb(*argb) / 255.0, 0 },
                1 };
        }
        fail(token, "unknown color name " + quoted(token.name));
    }

    // Reads up to and including the ')'; the '(' was already taken with the function token.
    // needValue means that a value has to come next, spaces that two values stood side by side
    // without a comma, slash that the alpha part has begun. Only the punctuation is judged here;
    // the number of values and their kinds are left to the callers.
    Arguments arguments(const CssToken &function)
    {
        Arguments args;
        bool spaces = false;
        bool slash = false;
        // At the start, after a comma and after the slash.
        bool needValue = true;
        for (;;) {
            const CssToken token = m_tokens.next();
            switch (token.kind) {
            case Kind::closeParen:
                // An empty list passes, so that rgb() gets the message of expectCount() about 0
                // values. A ')' right after a comma or a slash does not.
                if (needValue && (args.commas || slash))
                    fail(token, "expected a value before ')'");
                args.close = token;
                return args;
            case Kind::end:
                fail(token, "missing ')' at the end of " + quoted(std::string(function.name) + "()"));
            case Kind::function:
                fail(token,
                    "functions inside colors, such as calc(), are not read; found " + described(token));
            case Kind::hash:
            case Kind::other:
                fail(token, "unexpected " + described(token));
            case Kind::comma:
                // spaces becomes true only at the second value, so "1, 2" is accepted while "1 2,
                // 3" fails at the comma. needValue refuses a leading or doubled comma.
                if (spaces || slash || needValue)
                    fail(token, "unexpected ','; write the values either all with commas or all with spaces");
                if (!args.commas)
                    args.firstComma = token;
                args.commas = true;
                needValue = true;
                break;
            case Kind::slash:
                // Commas and a slash exclude each other: "1, 2, 3 / 0.5" fails here, and "1 2 3 /
                // 0.5, 1" fails at the comma.
                if (args.commas || slash || args.values.empty())
                    fail(token, "unexpected '/'; it goes between the values and the alpha, without commas");
                slash = true;
                needValue = true;
                break;
            default:
                if (slash && !needValue)
                    fail(token, "expected ')' after the alpha value, found " + described(token));
                if (args.commas && !needValue)
                    fail(token, "expected ',' or ')', found " + described(token));
                if (slash)
                    args.alpha = token;
                else
                    args.values.push_back(token);
                needValue = false;
                spaces = !args.commas && args.values.size() > 1;
                break;
            }
        }
    }

    bool isNone(const CssToken &token) const
    {
        return token.kind == Kind::identifier && asciiLower(token.name) == "none";
    }

    double finite(const CssToken &token, double value) const
    {
        if (!std::isfinite(value))
            fail(token, "the number " + quoted(token.text) + " is too large");
        return value;
    }

    // A number, or a percentage of hundredPercent, or none.
    double component(const CssToken &token, double hundredPercent, bool noneAllowed = true) const
    {
        // A plain number is taken as it stands and a percentage is scaled: with hundredPercent
        // 125, 40% gives 40 / 100 * 125 = 50. A dimension such as 5px matches no branch and fails.
        if (token.kind == Kind::number)
            return finite(token, token.value);
        if (token.kind == Kind::percentage)
            return finite(token, token.value) / 100 * hundredPercent;
        if (noneAllowed && isNone(token))
            return missing;
        fail(token,
            std::string(
                noneAllowed ? "expected a number, a percentage or none" : "expected a number or a percentage")
                + ", found " + described(token));
    }

    // A number of degrees, an angle, or none.
    double hue(const CssToken &token, bool noneAllowed = true) const
    {
        // The result is in degrees and is not wrapped to one turn: 1.5turn gives 540. A percentage
        // is refused.
        if (token.kind == Kind::number)
            return finite(token, token.value);
        if (token.kind == Kind::dimension) {
            const std::string unit = asciiLower(token.name);
            const double value = finite(token, token.value);
            if (unit == "deg")
                return value;
            // A full circle has 400grad, so 100grad gives 100 * 0.9 = 90 degrees.
            if (unit == "grad")
                return value * 0.9;
            if (unit == "rad")
                return value * 180 / std::numbers::pi;
            if (unit == "turn")
                return value * 360;
            fail(token, "unknown angle unit " + quoted(token.name) + "; expected deg, grad, rad or turn");
        }
        if (noneAllowed && isNone(token))
            return missing;
        fail(token,
            std::string("expected a hue (a number or an angle such as 120deg)")
                + (noneAllowed ? " or none" : "") + ", found " + described(token));
    }

    double alpha(const Arguments &args) const
    {
        if (!args.alpha)
            return 1;
        // The comma form refuses none; the space form reads it as 0, so the alpha of a parsed
        // color is never missing. 150% becomes 1.5 and is clamped to 1.
        const double value = component(*args.alpha, 1, !args.commas);
        return isMissing(value) ? 0 : std::clamp(value, 0.0, 1.0);
    }

    // Has to run before values is indexed, because the callers use v[0] to v[2] without a check of
    // their own. Too few values are reported at the ')', too many at the first surplus one.
    void expectCount(const CssToken &function, const Arguments &args, std::size_t count) const
    {
        const std::size_t given = args.values.size() + (args.commas && args.alpha ? 1 : 0);
        if (given < count) {
            fail(args.close,
                quoted(std::string(function.name) + "()") + " takes " + std::to_string(count)
                    + " values, found " + std::to_string(given));
        }
        if (args.values.size() > count)
            fail(args.values[count],
                "unexpected " + described(args.values[count]) + "; "
                    + quoted(std::string(function.name) + "()") + " takes " + std::to_string(count)
                    + " values and an alpha");
    }

    // With commas, a fourth value is the alpha.
    Arguments legacyAlphaSplit(Arguments args) const
    {
        // In the space form a fourth value stays in values and is refused by expectCount(), since
        // there the alpha needs a slash.
        if (args.commas && args.values.size() > 4)
            fail(args.values[4], "unexpected " + described(args.values[4]) + " after the alpha value");
        if (args.commas && args.values.size() == 4) {
            args.alpha = args.values.back();
            args.values.pop_back();
        }
        return args;
    }

    SpaceColor function(const CssToken &function)
    {
        const std::string name = asciiLower(function.name);
        // Must come before arguments() is called: the first word inside color() is the space and
        // not one of the values.
        if (name == "color")
            return colorFunction(function);
        Arguments args = legacyAlphaSplit(arguments(function));
        const bool legacyAllowed = name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla";
        if (args.commas && !legacyAllowed)
            fail(args.firstComma,
                "commas are only read in rgb(), rgba(), hsl() and hsla(); separate the values with spaces");
        expectCount(function, args, 3);
        const auto &v = args.values;
        if (args.commas) {
            // component() and hue() accept none by default, so it has to be refused before they
            // see the values.
            for (const CssToken &token : v) {
                if (isNone(token))
                    fail(token, "none is not read in the comma form; separate the values with spaces");
            }
        }
        const double a = alpha(args);
        if (name == "rgb" || name == "rgba") {
            // With 10%, 20%, 30 the first two kinds agree, so the third value is named as the odd
            // one. The space form may mix numbers and percentages.
            if (args.commas && (v[0].kind != v[1].kind || v[1].kind != v[2].kind)) {
                const CssToken &odd = v[1].kind != v[0].kind ? v[1] : v[2];
                fail(odd,
                    "the comma form of rgb() takes three numbers or three percentages, found "
                        + described(odd));
            }
            // 100% stands for 255, so 50% gives 127.5 and is stored as 0.5. A missing channel goes
            // around the clamp and stays missing.
            const auto channel = [&](const CssToken &token) {
                const double value = component(token, 255);
                return isMissing(value) ? value : std::clamp(value, 0.0, 255.0) / 255;
            };
            return { Space::srgb, { channel(v[0]), channel(v[1]), channel(v[2]), 0 }, a };
        }
        if (name == "hsl" || name == "hsla") {
            if (args.commas) {
                for (const CssToken *token : { &v[1], &v[2] }) {
                    if (token->kind != Kind::percentage)
                        fail(*token,
                            "the comma form of hsl() takes percentages for saturation and lightness, found "
                                + described(*token));
                }
            }
            // Saturation has only a lower bound and lightness has none, so values above 100 are
            // kept.
            const double saturation = component(v[1], 100);
            return { Space::hsl,
                { hue(v[0]), isMissing(saturation) ? saturation : std::max(saturation, 0.0),
                    component(v[2], 100), 0 },
                a };
        }
        if (name == "hwb")
            return { Space::hwb, { hue(v[0]), component(v[1], 100), component(v[2], 100), 0 }, a };
        // The second argument of component() is what 100% means for that coordinate. It is 125 for
        // a and b, so -20% gives -25; in the branches below it is 150 for lch chroma and 0.4 for
        // the oklab axes and oklch chroma.
        if (name == "lab")
            return { Space::lab,
                { clampedLightness(component(v[0], 100), 100), component(v[1], 125), component(v[2], 125),
                    0 },
                a };
        if (name == "lch")
            return { Space::lch,
                { clampedLightness(component(v[0], 100), 100), nonNegative(component(v[1], 150)), hue(v[2]),
                    0 },
                a };
        if (name == "oklab")
            return { Space::oklab,
                { clampedLightness(component(v[0], 1), 1), component(v[1], 0.4), component(v[2], 0.4), 0 },
                a };
        if (name == "oklch")
            return { Space::oklch,
                { clampedLightness(component(v[0], 1), 1), nonNegative(component(v[1], 0.4)), hue(v[2]), 0 },
                a };
        fail(function,
            "unknown color function " + quoted(std::string(function.name) + "()")
                + "; expected rgb, rgba, hsl, hsla, hwb, lab, lch, oklab, oklch or color");
    }

    static double clampedLightness(double value, double max)
    {
        return isMissing(value) ? value : std::clamp(value, 0.0, max);
    }

    static double nonNegative(double value) { return isMissing(value) ? value : std::max(value, 0.0); }

    SpaceColor colorFunction(const CssToken &function)
    {
        const CssToken spaceToken = m_tokens.next();
        constexpr std::string_view spaces
            = "srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65";
        if (spaceToken.kind != Kind::identifier)
            fail(spaceToken,
                "expected a color space (" + std::string(spaces) + "), found " + described(spaceToken));
        const std::string spaceName = asciiLower(spaceToken.name);
        const std::optional<Space> space = spaceName == "xyz" ? Space::xyzD65 : spaceFromName(spaceName);
        // Finding the name is not enough: only the bounded RGB spaces and the two XYZ spaces are
        // accepted inside color(), and another known space is reported as unknown.
        if (!space || !(isBoundedRgb(*space) || *space == Space::xyzD65 || *space == Space::xyzD50))
            fail(spaceToken,
                "unknown color space " + quoted(spaceToken.name) + "; expected " + std::string(spaces));
        const Arguments args = arguments(function);
        if (args.commas)
            fail(args.close, "color() takes no commas; separate the values with spaces");
        expectCount(function, args, 3);
        const auto &v = args.values;
        // 100% is 1 for each coordinate, and only the alpha is clamped, so color(srgb 1.2 0 0)
        // keeps its 1.2.
        return { *space, { component(v[0], 1), component(v[1], 1), component(v[2], 1), 0 }, alpha(args) };
    }

    CssTokenizer m_tokens;
};

} // namespace

SpaceColor parseCssColor(std::string_view text)
{
    // A parser serves one text, since its tokenizer stands at the end afterwards.
    return ColorParser(text).parse();
}

} // namespace huelark::colorspace
