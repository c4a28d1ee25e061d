#include "core/exchange/token_name.h"

#include <unordered_map>
#include <unordered_set>

namespace huelark {

std::string tokenName(std::string_view name, std::string_view fallback)
{
    std::string out;
    bool pendingDash = false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) {
            pendingDash = !out.empty();
            continue;
        }
        if (pendingDash)
            out.push_back('-');
        pendingDash = false;
        out.push_back(letter ? char(c | 0x20) : c);
    }
    if (out.empty())
        return std::string(fallback);
    // SCSS variables and CSS identifiers cannot start with a digit.
    if (out.front() >= '0' && out.front() <= '9')
        return std::string(fallback) + "-" + out;
    return out;
}

std::vector<std::string> uniqueTokenNames(const std::vector<ExchangeColor> &colors)
{
    std::vector<std::string> names;
    names.reserve(colors.size());
    std::unordered_set<std::string> taken;
    // Where the search for a free suffix of each name goes on: the numbers
    // before it are taken for good, so many repeats stay linear.
    std::unordered_map<std::string, int> nextSuffix;
    for (const ExchangeColor &color : colors) {
        const std::string base = tokenName(color.name);
        std::string name = base;
        if (taken.contains(name)) {
            int &suffix = nextSuffix.try_emplace(base, 2).first->second;
            do
                name = base + "-" + std::to_string(suffix++);
            while (taken.contains(name));
        }
        taken.insert(name);
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace huelark
