/*
 * Converts between palette entries and the flat list of named colors that exchange files hold.
 * Live entries and decoded stored ones go through the same template, which is handed functions for
 * reading the kind, name and colors, so both forms flatten by the same rules. The way back makes
 * one plain color entry per color.
 */
#include "core/exchange/exchange_palette.h"

#include "core/palette/palette_error.h"

#include <utility>

namespace huelark {
namespace {

// The leading space separates the suffix from the pair's name.
constexpr std::string_view backgroundSuffix = " background";
constexpr std::string_view textSuffix = " text";

// A stored name that is missing or not text counts as empty: the token name
// rule gives such colors a name of their own.
std::string storedName(const DecodedEntry &entry)
{
    const auto name = entry.find("name");
    // The end test has to come first, since an end iterator must not be dereferenced, and the type
    // test guards the conversion to a string.
    return name != entry.end() && name->is_string() ? name->get<std::string>() : std::string();
}

// The colors of entries in whichever form they come: kindOf(entry),
// nameOf(entry) and colorOf(entry, key) read them.
template<typename Entries, typename KindOf, typename NameOf, typename ColorOf>
ExchangePalette collectColors(
    std::string name, const Entries &entries, KindOf kindOf, NameOf nameOf, ColorOf colorOf)
{
    ExchangePalette palette { std::move(name), {} };
    for (const auto &entry : entries) {
        switch (kindOf(entry)) {
        case EntryKind::Color:
            palette.colors.push_back({ nameOf(entry), colorOf(entry, "color") });
            break;
        // A pair becomes two neighboring colors, background first: "Brand" gives "Brand
        // background" and "Brand text".
        case EntryKind::Pair: {
            const std::string pairName = nameOf(entry);
            palette.colors.push_back({ pairName + std::string(backgroundSuffix), colorOf(entry, "bg") });
            palette.colors.push_back({ pairName + std::string(textSuffix), colorOf(entry, "fg") });
            break;
        }
        // These kinds add nothing to the result, so it can hold fewer colors than there were
        // entries, or none.
        case EntryKind::Header:
        case EntryKind::Spacer:
        case EntryKind::Message:
            break;
        }
    }
    return palette;
}

} // namespace

ExchangePalette exchangePaletteFromEntries(std::string name, const EntryList &entries)
{
    return collectColors(
        std::move(name), entries, [](const PaletteEntry &entry) { return entry.kind(); },
        [](const PaletteEntry &entry) { return entry.text("name"); },
        [](const PaletteEntry &entry, std::string_view key) { return entry.color(key); });
}

ExchangePalette exchangePaletteFromStored(std::string name, const std::vector<DecodedEntry> &entries)
{
    return collectColors(std::move(name), entries, decodedEntryKind, storedName, decodedColor);
}

// Pairs are not rebuilt: one that was flattened earlier comes back as two separate color entries
// with the suffixed names. Order and duplicates are kept.
EntryList entriesFromExchangePalette(const ExchangePalette &palette)
{
    EntryList entries;
    entries.reserve(palette.colors.size());
    for (const ExchangeColor &color : palette.colors)
        entries.push_back(colorEntry(color.name, color.color));
    return entries;
}

} // namespace huelark
