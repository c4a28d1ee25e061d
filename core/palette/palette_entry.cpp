#include "palette/palette_entry.h"

#include "color/hex.h"
#include "palette/palette_error.h"

#include <algorithm>
#include <tuple>

namespace huelark {
namespace {

template<typename T> const T &typedValue(const PaletteEntry &entry, std::string_view key, const char *what)
{
    const EntryValue *value = entry.find(key);
    if (!value)
        throw PaletteEntryError("entry has no \"" + std::string(key) + "\"");
    if (const T *typed = std::get_if<T>(value))
        return *typed;
    throw PaletteEntryError("entry \"" + std::string(key) + "\" is not " + what);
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
    for (const Member &member : members)
        set(member.first, member.second);
}

PaletteEntry::PaletteEntry(std::string_view name, Argb color)
{
    // Two fresh keys: no search for an existing one, no room for more, and
    // every string made once, in its place.
    m_members.reserve(2);
    m_members.emplace_back(std::piecewise_construct, std::forward_as_tuple("name"),
        std::forward_as_tuple(std::in_place_type<std::string>, name));
    m_members.emplace_back(std::piecewise_construct, std::forward_as_tuple("color"),
        std::forward_as_tuple(std::in_place_type<Argb>, color));
}

void PaletteEntry::set(std::string_view key, EntryValue value)
{
    auto it
        = std::find_if(m_members.begin(), m_members.end(), [&](const Member &m) { return m.first == key; });
    if (it != m_members.end()) {
        it->second = std::move(value);
        return;
    }
    // Entries hold a handful of members: one allocation covers them.
    if (m_members.capacity() == 0)
        m_members.reserve(5);
    m_members.emplace_back(std::string(key), std::move(value));
}

const EntryValue *PaletteEntry::find(std::string_view key) const
{
    auto it
        = std::find_if(m_members.begin(), m_members.end(), [&](const Member &m) { return m.first == key; });
    return it != m_members.end() ? &it->second : nullptr;
}

EntryKind PaletteEntry::kind() const
{
    const EntryValue *type = find("type");
    return entryKindFromType(type ? std::get_if<std::string>(type) : nullptr);
}

const std::string &PaletteEntry::text(std::string_view key) const
{
    return typedValue<std::string>(*this, key, "text");
}

Argb PaletteEntry::color(std::string_view key) const
{
    return typedValue<Argb>(*this, key, "a color");
}

double PaletteEntry::number(std::string_view key) const
{
    return typedValue<double>(*this, key, "a number");
}

PaletteEntry colorEntry(std::string_view name, Argb color)
{
    return PaletteEntry(name, color);
}

EntryList colorEntries(std::initializer_list<std::pair<const char *, Argb>> colors)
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
