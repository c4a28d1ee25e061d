/*
 * Keeps a palette entry in one of two forms, a bare name and color or an ordered list of members,
 * and lets callers read either one the same way. Reads look at the form flag first; the first
 * change to a bare entry turns it into a list, and it stays one. The free functions at the end
 * build the entries, and their member order matters because equality compares it.
 */
#include "core/palette/palette_entry.h"

#include "core/color/hex.h"
#include "core/palette/palette_error.h"

#include <algorithm>
#include <type_traits>

namespace huelark {
namespace {

// The member under key in a list of members (const or not), or its end.
template<typename Members> auto findMember(Members &members, std::string_view key)
{
    // A linear search that stops at the first match, which is enough because set() keeps keys
    // unique.
    return std::find_if(
        members.begin(), members.end(), [&](const PaletteEntry::Member &m) { return m.first == key; });
}

} // namespace

EntryKind entryKindFromType(const std::string *type)
{
    if (!type)
        return EntryKind::Color;
    if (*type == "pair")
        return EntryKind::Pair;
    if (*type == "header")
        return EntryKind::Header;
    if (*type == "spacer")
        return EntryKind::Spacer;
    if (*type == "message")
        return EntryKind::Message;
    return EntryKind::Color;
}

PaletteEntry::PaletteEntry(std::initializer_list<Member> members)
{
    m_members.reserve(members.size());
    // Going through set() folds repeated keys: a=1, b=2, a=3 ends as a=3, b=2.
    for (const Member &member : members)
        set(member.first, member.second);
}

// Used by colorEntry() to start an entry in the bare form; m_members stays empty.
PaletteEntry::PaletteEntry(std::string_view name, Argb color)
    : m_isNamedColor(true)
    , m_name(name)
    , m_color(color)
{ }

void PaletteEntry::set(std::string_view key, EntryValue value)
{
    // Converted even when the key is "name" or "color", since the new value may be of a kind the
    // bare fields cannot hold, such as text under "color".
    if (m_isNamedColor)
        makeMemberList();
    const auto it = findMember(m_members, key);
    if (it != m_members.end()) {
        it->second = std::move(value);
        return;
    }
    // Entries hold a handful of members: one allocation covers them.
    if (m_members.capacity() == 0)
        m_members.reserve(5);
    m_members.emplace_back(std::string(key), std::move(value));
}

std::vector<PaletteEntry::Member> PaletteEntry::memberList() const
{
    if (!m_isNamedColor)
        return m_members;
    return { { std::string(kNameKey), m_name }, { std::string(kColorKey), m_color } };
}

void PaletteEntry::makeMemberList()
{
    // Room for the two members moved here and three more before the list has to grow.
    m_members.reserve(5);
    m_members.emplace_back(kNameKey, std::move(m_name));
    m_members.emplace_back(kColorKey, m_color);
    m_isNamedColor = false;
    // A moved-from string has an unspecified value, so it is cleared to a known one.
    m_name.clear();
    m_color = 0;
}

template<typename T> const T &PaletteEntry::typedValue(std::string_view key, const char *what) const
{
    // Built only when called, so a successful read pays nothing for the message.
    const auto notA = [&] { return PaletteEntryError("entry \"" + std::string(key) + "\" is not " + what); };
    if (m_isNamedColor) {
        // The check must be made at compile time: returning m_name as an Argb or a double would
        // not compile.
        if constexpr (std::is_same_v<T, std::string>) {
            if (key == kNameKey)
                return m_name;
        }
        if constexpr (std::is_same_v<T, Argb>) {
            if (key == kColorKey)
                return m_color;
        }
        // Tells a key of the wrong kind from an absent one: number("name") reports "not a number",
        // number("ratio") reports no such key.
        if (key == kNameKey || key == kColorKey)
            throw notA();
    } else {
        const auto it = findMember(m_members, key);
        if (it != m_members.end()) {
            if (const T *typed = std::get_if<T>(&it->second))
                return *typed;
            throw notA();
        }
    }
    throw PaletteEntryError("entry has no \"" + std::string(key) + "\"");
}

EntryKind PaletteEntry::kind() const
{
    // A named color has no "type" (and an empty list of members).
    const auto type = findMember(m_members, "type");
    // get_if yields null for a value that is not text, which then classifies as a color entry.
    return entryKindFromType(type != m_members.end() ? std::get_if<std::string>(&type->second) : nullptr);
}

const std::string &PaletteEntry::text(std::string_view key) const
{
    // The reference points into the entry itself, so a later set() can leave it dangling or
    // changed; copy the text to keep it longer.
    return typedValue<std::string>(key, "text");
}

Argb PaletteEntry::color(std::string_view key) const
{
    return typedValue<Argb>(key, "a color");
}

double PaletteEntry::number(std::string_view key) const
{
    return typedValue<double>(key, "a number");
}

bool PaletteEntry::operator==(const PaletteEntry &other) const
{
    if (m_isNamedColor && other.m_isNamedColor)
        return m_name == other.m_name && m_color == other.m_color;
    // Mixed forms are compared as lists, so a name and color added through set() in that order
    // equal the same colorEntry().
    return memberList() == other.memberList();
}

PaletteEntry colorEntry(std::string_view name, Argb color)
{
    return PaletteEntry(name, color);
}

EntryList colorEntries(std::initializer_list<std::pair<std::string_view, Argb>> colors)
{
    // Appended one by one: a list of entries would be copied element-wise.
    EntryList entries;
    entries.reserve(colors.size());
    for (const auto &[name, color] : colors)
        entries.push_back(colorEntry(name, color));
    return entries;
}

PaletteEntry pairEntry(std::string name, Argb background, Argb foreground, double ratio)
{
    return { { "type", std::string("pair") }, { "name", std::move(name) }, { "bg", background },
        { "fg", foreground }, { "ratio", ratio } };
}

PaletteEntry headerEntry(Argb background, Argb foreground)
{
    std::string bg = hexArgbUpper(background);
    std::string fg = hexArgbUpper(foreground);
    // Must be built before both codes are moved from in the return below.
    std::string text = "Sfondo da \"" + bg + "\", Testo da \"" + fg + "\"";
    return { { "type", std::string("header") }, { "bgColorHex", std::move(bg) },
        { "fgColorHex", std::move(fg) }, { "text", std::move(text) } };
}

PaletteEntry spacerEntry()
{
    return { { "type", std::string("spacer") } };
}

PaletteEntry messageEntry(std::string text)
{
    return { { "type", std::string("message") }, { "text", std::move(text) } };
}

} // namespace huelark
