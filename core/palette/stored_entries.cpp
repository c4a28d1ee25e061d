#include "core/palette/stored_entries.h"

#include "core/palette/palette_error.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace huelark {
namespace {

// A JSON string: escapes by the JSON library. Throws PaletteError for bytes
// that are not UTF-8.
void appendString(std::string &out, std::string_view text)
{
    try {
        out += DecodedEntry(text).dump();
    } catch (const DecodedEntry::type_error &e) {
        throw PaletteError(std::string("palette text cannot be written: ") + e.what());
    }
}

// The shortest decimal that reads back as the same double, marked as a
// floating number (21.0, never 21). Not the JSON library's: its Grisu2 digits
// are exact but not always the shortest (5.3577335487038376 where
// 5.357733548703838 is enough), and the stored bytes must match the shortest.
void appendNumber(std::string &out, double value)
{
    // The library would print "null", which no reader takes for a number.
    if (!std::isfinite(value))
        throw PaletteError("a JSON number must be finite");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view digits(buffer, std::size_t(result.ptr - buffer));
    out += digits;
    if (digits.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

void appendValue(std::string &out, const EntryValue &value)
{
    std::visit(
        [&out](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                appendString(out, v);
            else if constexpr (std::is_same_v<T, Argb>)
                out += std::to_string(v);
            else
                appendNumber(out, v);
        },
        value);
}

// Whether arrays and objects nest deeper than `limit` anywhere in text,
// brackets inside strings not counted. Exact for valid JSON, which is all
// that the parser lets through afterwards.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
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
    for (const PaletteEntry &entry : entries) {
        if (out.size() > 1)
            out.push_back(',');
        out.push_back('{');
        const char *separator = "";
        entry.forEachMember([&](std::string_view key, const EntryValue &value) {
            out += separator;
            separator = ",";
            appendString(out, key);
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
    if (nestsDeeperThan(text, maxStoredNesting))
        throw PaletteFormatError(
            "palette text nests deeper than " + std::to_string(maxStoredNesting) + " levels");
    DecodedEntry document = DecodedEntry::parse(text, nullptr, false);
    if (document.is_discarded())
        throw PaletteFormatError("palette text is not valid JSON");
    if (!document.is_array())
        throw PaletteFormatError("palette text is not a JSON array");
    return std::move(document.get_ref<DecodedEntry::array_t &>());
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
