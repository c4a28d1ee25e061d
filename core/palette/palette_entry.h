#pragma once

#include "color/argb.h"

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

    // nullptr when the key is absent.
    const EntryValue *find(std::string_view key) const;
    const std::vector<Member> &members() const { return m_members; }

    // Classified by the text under "type"; a non-text "type" counts as absent.
    EntryKind kind() const;

    // Typed reads; each throws PaletteEntryError when the key is absent or
    // holds another kind of value.
    const std::string &text(std::string_view key) const;
    Argb color(std::string_view key) const;
    double number(std::string_view key) const;

    bool operator==(const PaletteEntry &) const = default;

private:
    friend PaletteEntry colorEntry(std::string_view name, Argb color);
    PaletteEntry(std::string_view name, Argb color);

    std::vector<Member> m_members;
};

using EntryList = std::vector<PaletteEntry>;

// The producers' entries, with their keys in the stored order.
PaletteEntry colorEntry(std::string_view name, Argb color);
// colorEntry of each name and color, in the order given.
EntryList colorEntries(std::initializer_list<std::pair<const char *, Argb>> colors);
PaletteEntry pairEntry(std::string name, Argb background, Argb foreground, double ratio);
// Both codes as 8 upper-case digits AARRGGBB, and the fixed Italian "text"
// line naming them, whatever the interface language.
PaletteEntry headerEntry(Argb background, Argb foreground);
PaletteEntry spacerEntry();
PaletteEntry messageEntry(std::string text);

} // namespace huelark
