#include "palette/stored_entries.h"

#include "palette/json_text.h"
#include "palette/palette_error.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace huelark {
namespace {

void appendValue(std::string &out, const EntryValue &value)
{
    std::visit(
        [&out](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                appendJsonString(out, v);
            else if constexpr (std::is_same_v<T, Argb>)
                out += std::to_string(v);
            else
                appendJsonDouble(out, v);
        },
        value);
}

const DecodedEntry &requireObject(const DecodedEntry &entry)
{
    if (!entry.is_object())
        throw PaletteFormatError("palette entry is not a JSON object: " + entry.dump());
    return entry;
}

} // namespace

std::string storedTextFromEntries(const EntryList &entries)
{
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        out.push_back('{');
        bool first = true;
        entries[i].forEachMember([&](std::string_view key, const EntryValue &value) {
            if (!first)
                out.push_back(',');
            first = false;
            appendJsonString(out, key);
            out.push_back(':');
            appendValue(out, value);
        });
        out.push_back('}');
    }
    out.push_back(']');
    return out;
}

std::vector<DecodedEntry> decodeStoredEntries(std::string_view text)
{
    DecodedEntry document = DecodedEntry::parse(text, nullptr, false);
    if (document.is_discarded())
        throw PaletteFormatError("palette text is not valid JSON");
    if (!document.is_array())
        throw PaletteFormatError("palette text is not a JSON array");
    return document.get<std::vector<DecodedEntry>>();
}

EntryKind decodedEntryKind(const DecodedEntry &entry)
{
    const auto &object = requireObject(entry);
    const auto type = object.find("type");
    if (type == object.end() || !type->is_string())
        return entryKindFromType(nullptr);
    return entryKindFromType(type->get_ptr<const std::string *>());
}

Argb decodedColor(const DecodedEntry &entry, std::string_view key)
{
    const auto &object = requireObject(entry);
    const auto value = object.find(key);
    if (value == object.end())
        throw PaletteEntryError("entry has no \"" + std::string(key) + "\"");
    if (value->is_number_unsigned())
        return Argb(value->get<std::uint64_t>() & 0xFFFFFFFFu);
    if (value->is_number_integer())
        return Argb(std::uint64_t(value->get<std::int64_t>()) & 0xFFFFFFFFu);
    throw PaletteEntryError("entry \"" + std::string(key) + "\" is not an integer color");
}

} // namespace huelark
