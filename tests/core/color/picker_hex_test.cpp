#include "core/color/picker_hex.h"

#include "argb_matcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace huelark {
namespace {

struct PickerHexCase {
    std::u16string typed;
    std::u16string kept; // what the field shows after the filter
    std::optional<Argb> color; // nullopt: the kept text names no color
};

void PrintTo(const PickerHexCase &c, std::ostream *os)
{
    *os << '"';
    for (char16_t ch : c.typed)
        *os << (ch < 0x80 ? char(ch) : '?');
    *os << '"';
}

class PickerHexTest : public testing::TestWithParam<PickerHexCase> { };

TEST_P(PickerHexTest, FiltersThenReads)
{
    const auto &c = GetParam();
    const std::u16string kept = pickerHexFilter(c.typed);
    EXPECT_TRUE(kept == c.kept);
    EXPECT_TRUE(pickerHexFilter(kept) == kept) << "filtering kept text changes nothing";

    const std::optional<Argb> color = pickerHexArgb(kept);
    ASSERT_EQ(color.has_value(), c.color.has_value());
    if (!color)
        return;
    EXPECT_THAT(*color, argbEq(*c.color));
    // The field's own text of the color reads back as the same color.
    const std::string shown = pickerHexText(*color);
    const std::optional<Argb> again = pickerHexArgb(std::u16string(shown.begin(), shown.end()));
    ASSERT_TRUE(again.has_value()) << shown;
    EXPECT_THAT(*again, argbEq(*color));
}

INSTANTIATE_TEST_SUITE_P(Cases, PickerHexTest,
    testing::Values(
        // three digits: each doubled, opaque, with or without '#'
        PickerHexCase { u"#abc", u"#ABC", 0xFFAABBCC }, PickerHexCase { u"F0a", u"F0A", 0xFFFF00AA },
        // six digits: opaque
        PickerHexCase { u"#1e88e5", u"#1E88E5", 0xFF1E88E5 },
        PickerHexCase { u"1E88E5", u"1E88E5", 0xFF1E88E5 },
        // eight digits: RRGGBBAA after '#', AARRGGBB without
        PickerHexCase { u"#1E88E580", u"#1E88E580", 0x801E88E5 },
        PickerHexCase { u"801E88E5", u"801E88E5", 0x801E88E5 },
        PickerHexCase { u"#FF000000", u"#FF000000", 0x00FF0000 },
        PickerHexCase { u"FF000000", u"FF000000", 0xFF000000 },
        // other lengths name no color
        PickerHexCase { u"", u"", std::nullopt }, PickerHexCase { u"#", u"#", std::nullopt },
        PickerHexCase { u"#12", u"#12", std::nullopt }, PickerHexCase { u"1234", u"1234", std::nullopt },
        PickerHexCase { u"#12345", u"#12345", std::nullopt },
        PickerHexCase { u"1234567", u"1234567", std::nullopt },
        // a ninth digit and everything after it is cut
        PickerHexCase { u"1E88E5FF0", u"1E88E5FF", 0x1E88E5FF },
        PickerHexCase { u"#1E88E5FF0AB", u"#1E88E5FF", 0xFF1E88E5 },
        // stray characters are dropped wherever they are
        PickerHexCase { u" #1x2y3z ", u"#123", 0xFF112233 },
        PickerHexCase { u"0x1E88E5", u"01E88E5", std::nullopt },
        PickerHexCase { u"1E-88-E5", u"1E88E5", 0xFF1E88E5 }, PickerHexCase { u"gG#", u"#", std::nullopt },
        // '#' survives only as the first character kept
        PickerHexCase { u"##abc", u"#ABC", 0xFFAABBCC }, PickerHexCase { u"a#bc", u"ABC", 0xFFAABBCC },
        PickerHexCase { u"abc#", u"ABC", 0xFFAABBCC },
        // look-alikes from outside ASCII are not digits
        PickerHexCase { u"\uFF11\uFF21BC", u"BC", std::nullopt },
        PickerHexCase { u"\uFB00\u0430bc", u"BC", std::nullopt }));

TEST(PickerHexRead, OnlyWholeCodesNameAColor)
{
    // Unfiltered text is read as it stands.
    for (std::u16string text : { u"##ABC", u" ABC", u"ABC ", u"#AB C", u"#ABG", u"+ABC", u"AB#C" })
        EXPECT_FALSE(pickerHexArgb(text).has_value());
    EXPECT_EQ(pickerHexArgb(u"#abcdef12"), std::optional<Argb>(0x12ABCDEF));
}

TEST(PickerHexText, RedGreenBlueThenAlpha)
{
    EXPECT_EQ(pickerHexText(0xFF2196F3), "#2196F3FF");
    EXPECT_EQ(pickerHexText(0x80AABBCC), "#AABBCC80");
    EXPECT_EQ(pickerHexText(0x00000000), "#00000000");
    EXPECT_EQ(pickerHexText(0x0A0B0C0D), "#0B0C0D0A");
}

} // namespace
} // namespace huelark
