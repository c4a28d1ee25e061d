/*
 * Checks how an entry's ordered members are set, read back by type and classified. The tests build
 * entries from a member list or through the producer helpers, change some of them with set, and
 * then look at the key order, the typed values and the kind derived from "type". A read that
 * misses its key or finds another type must throw PaletteEntryError instead of returning a
 * default.
 */
#include "core/palette/palette_entry.h"
#include "core/palette/palette_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huelark {
namespace {

// Collects the keys in the order forEachMember visits them, so one comparison checks both the
// members and their places.
std::vector<std::string> keys(const PaletteEntry &entry)
{
    std::vector<std::string> out;
    entry.forEachMember([&](std::string_view key, const EntryValue &) { out.emplace_back(key); });
    return out;
}

TEST(PaletteEntry, KindComesFromTheExactTypeText)
{
    struct Case {
        std::optional<std::string> type;
        EntryKind kind;
    };
    // Matching is exact: a capital letter or a trailing space is enough to fall back to Color, as
    // are an absent and an empty type.
    const Case cases[] = {
        { "pair", EntryKind::Pair },
        { "header", EntryKind::Header },
        { "spacer", EntryKind::Spacer },
        { "message", EntryKind::Message },
        { std::nullopt, EntryKind::Color },
        { "Pair", EntryKind::Color },
        { "pair ", EntryKind::Color },
        { "", EntryKind::Color },
        { "color", EntryKind::Color },
    };
    for (const Case &c : cases) {
        PaletteEntry entry { { "name", std::string("x") } };
        if (c.type)
            entry.set("type", *c.type);
        EXPECT_EQ(entry.kind(), c.kind) << c.type.value_or("(absent)");
    }
    // A "type" that is not text is no kind name either.
    EXPECT_EQ((PaletteEntry { { "type", Argb(1) } }).kind(), EntryKind::Color);
}

TEST(PaletteEntry, SetKeepsFirstInsertionPlace)
{
    // The list names "type" twice. The later value "x" wins but stays in first place, so the list
    // makes two members and "bg" brings the count to three.
    PaletteEntry entry { { "type", std::string("pair") }, { "name", std::string("Primary") },
        { "type", std::string("x") } };
    entry.set("bg", Argb(0xFF000000));
    entry.set("name", std::string("Secondary"));
    EXPECT_EQ(keys(entry), (std::vector<std::string> { "type", "name", "bg" }));
    EXPECT_EQ(entry.memberCount(), 3u);
    EXPECT_EQ(entry.text("type"), "x");
    EXPECT_EQ(entry.text("name"), "Secondary");
}

// The producers' color entries are held in a form of their own; it must
// read, compare, change and list like any entry with the same members.
TEST(PaletteEntry, ColorEntriesBehaveLikeAnyEntry)
{
    const PaletteEntry listed { { "name", std::string("Primary Container") }, { "color", Argb(0xFF123456) } };
    PaletteEntry entry = colorEntry("Primary Container", 0xFF123456);
    // Compared both ways round, since the operands are held in different forms and each order can
    // take its own path.
    EXPECT_EQ(entry, listed);
    EXPECT_EQ(listed, entry);
    EXPECT_NE(entry, colorEntry("Primary Container", 0xFF123457));
    EXPECT_NE(entry, colorEntry("Primary", 0xFF123456));
    EXPECT_EQ(keys(entry), (std::vector<std::string> { "name", "color" }));
    EXPECT_EQ(entry.kind(), EntryKind::Color);
    EXPECT_EQ(entry.text("name"), "Primary Container");
    EXPECT_EQ(entry.color("color"), 0xFF123456u);
    EXPECT_THROW(entry.text("color"), PaletteEntryError);
    EXPECT_THROW(entry.color("name"), PaletteEntryError);
    EXPECT_THROW(entry.number("color"), PaletteEntryError);
    EXPECT_THROW(entry.color("bg"), PaletteEntryError);

    // Changing it keeps the members' places and values.
    entry.set("color", Argb(0xFF000000));
    entry.set("type", std::string("pair"));
    EXPECT_EQ(keys(entry), (std::vector<std::string> { "name", "color", "type" }));
    EXPECT_EQ(entry.text("name"), "Primary Container");
    EXPECT_EQ(entry.color("color"), 0xFF000000u);
    EXPECT_EQ(entry.kind(), EntryKind::Pair);
    EXPECT_NE(entry, listed);
}

TEST(PaletteEntry, TypedReadsRejectMissingKeysAndOtherKinds)
{
    const PaletteEntry pair = pairEntry("Primary", 0xFF112233, 0xFFFFFFFF, 7.5);
    EXPECT_EQ(pair.color("bg"), 0xFF112233u);
    EXPECT_EQ(pair.number("ratio"), 7.5);
    // A pair holds its colors under "bg" and "fg", so "color" is a missing key here, while the
    // reads after it find their key with a value of another type.
    EXPECT_THROW(pair.color("color"), PaletteEntryError);
    EXPECT_THROW(pair.color("name"), PaletteEntryError);
    EXPECT_THROW(pair.text("ratio"), PaletteEntryError);
    EXPECT_THROW(pair.number("fg"), PaletteEntryError);
}

TEST(PaletteEntry, HeaderNamesBothCodesWithAlphaInItalian)
{
    // The codes are eight hex digits with alpha first, so an alpha of 0x80 shows as the leading
    // "80".
    const PaletteEntry header = headerEntry(0x802196F3, 0xFFF44336);
    EXPECT_EQ(header.kind(), EntryKind::Header);
    EXPECT_EQ(header.text("bgColorHex"), "802196F3");
    EXPECT_EQ(header.text("fgColorHex"), "FFF44336");
    EXPECT_EQ(header.text("text"), "Sfondo da \"802196F3\", Testo da \"FFF44336\"");
}

} // namespace
} // namespace huelark
