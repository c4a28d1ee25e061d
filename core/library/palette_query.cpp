/*
 * Turns text into the parts of a palette query: order names to and from PaletteOrder, search text
 * into folded words, and color notations into an Argb. Name text is folded before it is split into
 * words. Text that names no known order or no color gives nullopt.
 */
#include "core/library/palette_query.h"

#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/gamut.h"
#include "core/library/search_fold.h"

#include <array>

namespace huelark {
namespace {

constexpr std::array<std::pair<PaletteOrder, const char *>, 3> orderNames = { {
    { PaletteOrder::Oldest, "oldest" },
    { PaletteOrder::Newest, "newest" },
    { PaletteOrder::Name, "name" },
} };

bool isBlank(char c)
{
    // Only ASCII blanks count. No byte of a multi-byte UTF-8 character equals one, so going byte
    // by byte cannot split a character.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The words of folded text, one space apart.
std::string normalisedWords(std::string_view folded)
{
    std::string words;
    bool gap = false;
    for (const char c : folded) {
        if (isBlank(c)) {
            // A blank only sets the flag; the space is written when another word starts, so "
            // deep   sea " gives "deep sea".
            gap = !words.empty();
            continue;
        }
        if (gap)
            words += ' ';
        gap = false;
        words += c;
    }
    return words;
}

} // namespace

std::optional<PaletteOrder> paletteOrderFromName(std::string_view name)
{
    for (const auto &[order, text] : orderNames) {
        if (name == text)
            return order;
    }
    return std::nullopt;
}

const char *paletteOrderName(PaletteOrder order)
{
    for (const auto &[known, text] : orderNames) {
        if (known == order)
            return text;
    }
    return "oldest";
}

void PaletteQuery::setNameText(std::string_view utf8)
{
    foldedWords = normalisedWords(foldForSearch(utf8));
}

void PaletteQuery::setUnnamedText(std::string_view utf8)
{
    // Blanks stay as they are: this is a name to search in, not a list of words.
    foldedUnnamed = foldForSearch(utf8);
}

std::optional<Argb> searchColorFromText(std::string_view text)
{
    text = trimmed(text);
    // The empty test must come first, since front() needs a character.
    if (text.empty() || (text.front() != '#' && text.find('(') == std::string_view::npos))
        return std::nullopt;
    try {
        return colorspace::argbFromColor(colorspace::parseCssColor(text));
    } catch (const colorspace::CssColorError &) {
        return std::nullopt; // still being typed, or a name with a bracket
    }
}

} // namespace huelark
