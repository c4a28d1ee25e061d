#include "core/exchange/own_stylesheet_reader.h"

#include "core/exchange/css_hex.h"
#include "core/exchange/exchange_reader.h"
#include "core/exchange/imported_palette_builder.h"
#include "core/exchange/stylesheet_comment.h"
#include "core/exchange/stylesheet_writer.h"
#include "core/exchange/text_lines.h"

#include <vector>

namespace huelark {
namespace {

// Our files have a heading, a block's two lines and a line per color: more
// lines are not kept, as they cannot be one.
constexpr std::size_t maxOwnLines = maxImportColors + 3;

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    forEachTextLine(text, [&](std::string_view line, std::size_t number) {
        if (number <= maxOwnLines + 1)
            lines.push_back(line);
    });
    return lines;
}

// The color and name of a line "<variable>: #<hex>;", maybe followed by
// " " and a name comment. Only what the comparison with the writer needs:
// the variable is not looked at.
std::optional<ExchangeColor> declaredColor(std::string_view line)
{
    const std::size_t value = line.find(": #");
    const std::size_t end = line.find(';', value);
    if (value == std::string_view::npos || end == std::string_view::npos)
        return std::nullopt;
    const std::optional<Argb> color = argbFromCssHexDigits(line.substr(value + 3, end - value - 3));
    const std::string_view rest = line.substr(end + 1);
    if (!color || (!rest.empty() && !rest.starts_with(' ')))
        return std::nullopt;
    if (rest.empty())
        return ExchangeColor { {}, *color };
    std::optional<std::string> name = nameFromStylesheetComment(rest.substr(1));
    if (!name)
        return std::nullopt;
    return ExchangeColor { std::move(*name), *color };
}

ExchangeFormat formatShownBy(std::string_view secondLine)
{
    if (secondLine == ":root {")
        return ExchangeFormat::Css;
    if (secondLine == "@theme {")
        return ExchangeFormat::Tailwind;
    return ExchangeFormat::Scss;
}

} // namespace

std::optional<ExchangePalette> readOwnStylesheet(std::string_view text, std::string_view fallbackName)
{
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.size() < 2 || lines.size() > maxOwnLines)
        return std::nullopt;
    std::optional<std::string> name = nameFromStylesheetComment(lines[0]);
    if (!name)
        return std::nullopt;
    const ExchangeFormat format = formatShownBy(lines[1]);
    // Past the heading, and the opening and closing lines of a block.
    const std::size_t first = format == ExchangeFormat::Scss ? 1 : 2;
    const std::size_t last = format == ExchangeFormat::Scss ? lines.size() : lines.size() - 1;
    ExchangePalette found { std::move(*name), {} };
    for (std::size_t i = first; i < last; ++i) {
        std::optional<ExchangeColor> color = declaredColor(lines[i]);
        // More colors than an import holds: the hex list reader says so.
        if (!color || found.colors.size() == maxImportColors)
            return std::nullopt;
        found.colors.push_back(std::move(*color));
    }
    if (found.colors.empty() || linesOf(writeStylesheet(format, found)) != lines)
        return std::nullopt;

    ImportedPaletteBuilder palette(fallbackName);
    palette.setName(std::move(found.name), lineLocation(1));
    for (std::size_t i = 0; i < found.colors.size(); ++i)
        palette.addColor(std::move(found.colors[i].name), found.colors[i].color, lineLocation(first + i + 1));
    return palette.finish();
}

} // namespace huelark
