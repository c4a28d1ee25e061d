#include "core/library/palette_colors.h"

#include "core/palette/palette_entry.h"
#include "core/palette/palette_error.h"
#include "core/palette/stored_entries.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

namespace huelark {
namespace {

using Json = nlohmann::json;

void addOnce(std::vector<Argb> &colors, Argb color)
{
    if (std::find(colors.begin(), colors.end(), color) == colors.end())
        colors.push_back(color);
}

// Walks the text's events; only the members of the top array's objects
// count. "type" may come after the colors, so an object's colors are taken
// when it closes.
class ColorCollector : public nlohmann::json_sax<Json> {
public:
    std::vector<Argb> colors;

    bool null() override { return value(std::nullopt); }
    bool boolean(bool) override { return value(std::nullopt); }
    bool number_integer(number_integer_t n) override { return value(std::uint64_t(n)); }
    bool number_unsigned(number_unsigned_t n) override { return value(n); }
    bool number_float(number_float_t, const string_t &) override { return value(std::nullopt); }
    bool string(string_t &text) override
    {
        const bool isType = m_depth == 2 && m_member == Member::Type;
        const bool more = value(std::nullopt);
        if (isType)
            m_type = text;
        return more;
    }
    bool binary(binary_t &) override { return value(std::nullopt); }
    bool start_object(std::size_t) override
    {
        if (m_depth == 0 || !enter())
            return fail(); // not an entry list
        if (m_depth == 2) {
            m_entry = {};
            m_type.reset();
        }
        return true;
    }
    bool key(string_t &name) override
    {
        if (m_depth == 2)
            m_member = name == "color" ? Member::Color
                : name == "bg"         ? Member::Bg
                : name == "fg"         ? Member::Fg
                : name == "type"       ? Member::Type
                                       : Member::Other;
        return true;
    }
    bool end_object() override
    {
        if (m_depth-- == 2)
            takeEntry();
        return true;
    }
    bool start_array(std::size_t) override { return enter() || fail(); }
    bool end_array() override
    {
        --m_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        return fail();
    }

private:
    enum class Member { Other, Type, Color, Bg, Fg };
    struct Entry {
        std::optional<std::uint64_t> color, bg, fg;
    };

    // A member's value; a later one with the same name replaces it, as
    // reading the entry whole would.
    bool value(std::optional<std::uint64_t> integer)
    {
        if (m_depth == 2) {
            switch (m_member) {
            case Member::Color:
                m_entry.color = integer;
                break;
            case Member::Bg:
                m_entry.bg = integer;
                break;
            case Member::Fg:
                m_entry.fg = integer;
                break;
            case Member::Type:
                m_type.reset(); // a "type" that is not text counts as none
                break;
            case Member::Other:
                break;
            }
        }
        m_member = Member::Other;
        return m_depth > 0; // a bare value at the top is not a list
    }
    // One level down; false beyond the nesting stored text may have.
    bool enter()
    {
        if (m_depth > 0)
            value(std::nullopt);
        return ++m_depth <= maxStoredNesting;
    }
    // Text the palette's own reading refuses holds no colors either.
    bool fail()
    {
        colors.clear();
        return false;
    }
    void add(const std::optional<std::uint64_t> &color)
    {
        if (!color)
            return;
        addOnce(colors, Argb(*color & 0xFFFFFFFFu));
    }
    void takeEntry()
    {
        const EntryKind kind = entryKindFromType(m_type ? &*m_type : nullptr);
        if (kind == EntryKind::Color) {
            add(m_entry.color);
        } else if (kind == EntryKind::Pair) {
            add(m_entry.bg);
            add(m_entry.fg);
        }
    }

    int m_depth = 0;
    Member m_member = Member::Other;
    Entry m_entry;
    std::optional<std::string> m_type;
};

} // namespace

std::vector<Argb> paletteColors(std::string_view jsonData)
{
    ColorCollector collector;
    if (!Json::sax_parse(jsonData, &collector))
        return {};
    return std::move(collector.colors);
}

std::vector<Argb> paletteColorsByDecoding(std::string_view jsonData)
{
    std::vector<DecodedEntry> entries;
    try {
        entries = decodeStoredEntries(jsonData);
    } catch (const PaletteFormatError &) {
        return {};
    }
    std::vector<Argb> colors;
    for (const auto &entry : entries) {
        if (!entry.is_object())
            continue;
        const EntryKind kind = decodedEntryKind(entry);
        const std::vector<std::string_view> keys = kind == EntryKind::Color
            ? std::vector<std::string_view> { "color" }
            : kind == EntryKind::Pair ? std::vector<std::string_view> { "bg", "fg" }
                                      : std::vector<std::string_view> {};
        for (const auto key : keys) {
            try {
                addOnce(colors, decodedColor(entry, key));
            } catch (const PaletteEntryError &) {
                // No integer color under the key: nothing to add.
            }
        }
    }
    return colors;
}

} // namespace huelark
