/*
 * Turns command-line text into a color or a number. Hex digits are tried first, and the CSS parser
 * sees only what that reading refuses.
 */
#include "color_argument.h"

#include "bad_input.h"

#include "core/colorspace/css_color_error.h"
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/gamut.h"

#include <charconv>
#include <cmath>

namespace huelark::cli {

Argb colorFromArgument(std::string_view argument, std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#')
        digits.remove_prefix(1);
    Argb value = 0;
    // #1af has three digits, so it fails here and goes to the CSS parser with its '#' still on.
    const bool goodLength = digits.size() == 6 || digits.size() == 8;
    // For an unsigned type from_chars takes no sign and no "0x"; it may stop
    // early, which the end check catches.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Six digits leave the top byte zero, so full alpha is put in: 1E88E5 becomes FF1E88E5.
    if (goodLength && error == std::errc() && end == digits.data() + digits.size())
        return digits.size() == 6 ? value | 0xFF000000u : value;
    try {
        return colorspace::argbFromColor(colorspace::parseCssColor(text));
    } catch (const colorspace::CssColorError &) {
        throw BadInput(argument, text, colorForms);
    }
}

double numberFromArgument(std::string_view argument, std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops after 42 in "42px", which the end check catches, and it reads "inf" and
    // "nan", which isfinite refuses.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw BadInput(argument, text, "a finite decimal number such as 42 or 36.5");
    return value;
}

} // namespace huelark::cli
