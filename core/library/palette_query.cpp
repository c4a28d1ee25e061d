#include "core/library/palette_query.h"

#include "core/color/hex.h"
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
    foldedUnnamed = foldForSearch(utf8);
}

std::optional<Argb> searchColorFromText(std::string_view text, CssColorParser cssColor)
{
    text = trimmed(text);
    if (cssColor) {
        if (const auto color = cssColor(text))
            return color;
    }
    if (text.size() < 2 || text.front() != '#')
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    std::array<int, 8> values {};
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = hexDigitValue(char16_t(static_cast<unsigned char>(digits[i])));
        if (values[i] < 0)
            return std::nullopt;
    }
    const bool shortForm = digits.size() <= 4;
    const auto channel = [&](std::size_t i) {
        return shortForm ? std::uint32_t(values[i] * 17)
                         : std::uint32_t(values[2 * i] * 16 + values[2 * i + 1]);
    };
    const bool withAlpha = digits.size() == 4 || digits.size() == 8;
    const std::uint32_t alpha = withAlpha ? channel(3) : 0xFF;
    return Argb((alpha << 24) | (channel(0) << 16) | (channel(1) << 8) | channel(2));
}

} // namespace huelark
