/*
 * Builds the text in one pass: the heading comment, the opening of the block, one line for each
 * color and the closing. What differs between the formats sits in the shape from shapeOf, so the
 * loop is the same for all three. The own-stylesheet reader accepts only exactly this output, so a
 * changed space or line break matters there too.
 */
#include "core/exchange/stylesheet_writer.h"

#include "core/exchange/css_hex.h"
#include "core/exchange/stylesheet_comment.h"
#include "core/exchange/token_name.h"

#include <cassert>

namespace huelark {
namespace {

struct StylesheetShape {
    std::string_view open; // the block the variables sit in, if any
    std::string_view prefix;
    std::string_view indent;
    std::string_view close;
};

StylesheetShape shapeOf(ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::Css:
        return { ":root {\n", "--", "  ", "}\n" };
    case ExchangeFormat::Scss:
        return { "", "$", "", "" };
    case ExchangeFormat::Tailwind:
        return { "@theme {\n", "--color-", "  ", "}\n" };
    default:
        assert(false && "not a stylesheet format");
        return {};
    }
}

} // namespace

std::string writeStylesheet(ExchangeFormat format, const ExchangePalette &palette)
{
    const StylesheetShape shape = shapeOf(format);
    const std::string group = tokenName(palette.name, "palette");
    const std::vector<std::string> names = uniqueTokenNames(palette.colors);

    std::string out = stylesheetComment(palette.name) + "\n";
    out += shape.open;
    // names has one entry for each color in the same order, so one index serves both.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ExchangeColor &color = palette.colors[i];
        out += shape.indent;
        out += shape.prefix;
        // In SCSS, "Sky" of the palette "Ocean Blue" starts its line with "$ocean-blue-sky: ".
        out += group + "-" + names[i] + ": " + cssHexCode(color.color) + ";";
        if (!color.name.empty())
            out += " " + stylesheetComment(color.name);
        out += "\n";
    }
    out += shape.close;
    return out;
}

} // namespace huelark
