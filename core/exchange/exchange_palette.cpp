#include "exchange/exchange_palette.h"

#include "palette/palette_error.h"

#include <utility>

namespace huelark {
namespace {

constexpr std::string_view backgroundSuffix = " background";
constexpr std::string_view textSuffix = " text";

void addPair(ExchangePalette &palette, const std::string &name, Argb background, Argb text)
{
    palette.colors.push_back({ name + std::string(backgroundSuffix), background });
    palette.colors.push_back({ name + std::string(textSuffix), text });
}

// A stored name that is missing or not text counts as empty: the token name
// rule gives such colors a name of their own.
std::string storedName(const DecodedEntry &entry)
{
    const auto name = entry.find("name");
    return name != entry.end() && name->is_string() ? name->get<std::string>() : std::string();
}

} // namespace

ExchangePalette exchangePaletteFromEntries(std::string name, const EntryList &entries)
{
    ExchangePalette palette { std::move(name), {} };
    for (const PaletteEntry &entry : entries) {
        switch (entry.kind()) {
        case EntryKind::Color:
            palette.colors.push_back({ entry.text("name"), entry.color("color") });
            break;
        case EntryKind::Pair:
            addPair(palette, entry.text("name"), entry.color("bg"), entry.color("fg"));
            break;
        case EntryKind::Header:
        case EntryKind::Spacer:
        case EntryKind::Message:
            break;
        }
    }
    return palette;
}

ExchangePalette exchangePaletteFromStored(std::string name, const std::vector<DecodedEntry> &entries)
{
    ExchangePalette palette { std::move(name), {} };
    for (const DecodedEntry &entry : entries) {
        switch (decodedEntryKind(entry)) {
        case EntryKind::Color:
            palette.colors.push_back({ storedName(entry), decodedColor(entry, "color") });
            break;
        case EntryKind::Pair:
            addPair(palette, storedName(entry), decodedColor(entry, "bg"), decodedColor(entry, "fg"));
            break;
        case EntryKind::Header:
        case EntryKind::Spacer:
        case EntryKind::Message:
            break;
        }
    }
    return palette;
}

EntryList entriesFromExchangePalette(const ExchangePalette &palette)
{
    EntryList entries;
    entries.reserve(palette.colors.size());
    for (const ExchangeColor &color : palette.colors)
        entries.push_back(colorEntry(color.name, color.color));
    return entries;
}

} // namespace huelark
