#pragma once

#include "core/color/argb.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace huelark {

// What an entry is, told by its "type" text alone.
enum class EntryKind { Color, Pair, Header, Spacer, Message };

// "pair", "header", "spacer" and "message" (exact, case-sensitive) name their
// kinds; any other text, and no text at all (nullptr), is a color entry.
EntryKind entryKindFromType(const std::string *type);

// A value of a live entry: text, a color, or a number (only "ratio").
using EntryValue = std::variant<std::string, Argb, double>;

// One palette entry in its live form: text keys mapped to values, kept in the
// order they were first inserted, which is also their order when stored.
class PaletteEntry {
public:
    using Member = std::pair<std::string, EntryValue>;

    PaletteEntry() = default;
    // Sets the members in the order given, as set() would.
    PaletteEntry(std::initializer_list<Member> members);

    // Replaces the value of an existing key in place, or appends a new key.
    void set(std::string_view key, EntryValue value);

    // Calls visit(key, value) for every member, in order.
    template<typename Visit> void forEachMember(Visit &&visit) const
    {
        if (m_isNamedColor) {
            visit(kNameKey, EntryValue(m_name));
            visit(kColorKey, EntryValue(m_color));
            return;
        }
        for (const auto &[key, value] : m_members)
            visit(std::string_view(key), value);
    }
    std::size_t memberCount() const { return m_isNamedColor ? 2 : m_members.size(); }

    // Classified by the text under "type"; a non-text "type" counts as absent.
    EntryKind kind() const;

    // Typed reads; each throws PaletteEntryError when the key is absent or
    // holds another kind of value.
    const std::string &text(std::string_view key) const;
    Argb color(std::string_view key) const;
    double number(std::string_view key) const;

    // Equal members in the same order.
    bool operator==(const PaletteEntry &other) const;

private:
    static constexpr std::string_view kNameKey = "name";
    static constexpr std::string_view kColorKey = "color";

    friend PaletteEntry colorEntry(std::string_view name, Argb color);
    PaletteEntry(std::string_view name, Argb color);

    template<typename T> const T &typedValue(std::string_view key, const char *what) const;
    // The members as a list, whatever the form.
    std::vector<Member> memberList() const;
    // Before a named color changes, its members become a list.
    void makeMemberList();

    std::vector<Member> m_members;
    // The commonest entry, {"name": text, "color": color}, most of every
    // palette, is held without a list (and so without an allocation of its
    // own); m_members is empty then.
    bool m_isNamedColor = false;
    std::string m_name;
    Argb m_color = 0;
};

using EntryList = std::vector<PaletteEntry>;

// The producers' entries, with their keys in the stored order.
PaletteEntry colorEntry(std::string_view name, Argb color);
// colorEntry of each name and color, in the order given.
EntryList colorEntries(std::initializer_list<std::pair<std::string_view, Argb>> colors);
PaletteEntry pairEntry(std::string name, Argb background, Argb foreground, double ratio);
// Both codes as 8 upper-case digits AARRGGBB, and the fixed Italian "text"
// line naming them, whatever the interface language.
PaletteEntry headerEntry(Argb background, Argb foreground);
PaletteEntry spacerEntry();
PaletteEntry messageEntry(std::string text);

} // namespace huelark
