#include "core/color/hex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace huelark {
namespace {

struct TypedHexCase {
    std::u16string text;
    std::optional<Argb> expected; // nullopt: parse failure
};

class TypedHexTest : public testing::TestWithParam<TypedHexCase> { };

TEST_P(TypedHexTest, ParsesAsTyped)
{
    const auto &c = GetParam();
    if (c.expected) {
        EXPECT_EQ(argbFromTypedHex(c.text), *c.expected);
    } else {
        EXPECT_THROW(argbFromTypedHex(c.text), HexParseError);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedHexTest,
    testing::Values(
        // '#' anywhere, any case
        TypedHexCase { u"#1E88E5", 0xFF1E88E5 }, TypedHexCase { u"1e88e5", 0xFF1E88E5 },
        TypedHexCase { u"##1E88E5", 0xFF1E88E5 }, TypedHexCase { u"1E#88E5", 0xFF1E88E5 },
        // eight digits carry alpha; shorter texts are transparent, no shorthand expansion
        TypedHexCase { u"#80FF0000", 0x80FF0000 }, TypedHexCase { u"ABC", 0x00000ABC },
        TypedHexCase { u"1", 0x00000001 }, TypedHexCase { u"1E88E", 0x0001E88E },
        TypedHexCase { u"#1E88E", 0x0001E88E }, TypedHexCase { u"1E88E5F", 0x01E88E5F },
        // the "FF" rule counts spaces, so a padded six-digit code is transparent
        TypedHexCase { u" 1E88E5", 0x001E88E5 }, TypedHexCase { u"1E88E5 ", 0x001E88E5 },
        TypedHexCase { u"\u00A01E88E5", 0x001E88E5 }, TypedHexCase { u"\t1E88E5\n", 0x001E88E5 },
        // higher bits are dropped; signs are two's complement
        TypedHexCase { u"123456789", 0x23456789 }, TypedHexCase { u"-1", 0xFFFFFFFF },
        TypedHexCase { u"+1E88E5", 0x001E88E5 }, TypedHexCase { u"7FFFFFFFFFFFFFFF", 0xFFFFFFFF },
        TypedHexCase { u"-8000000000000000", 0x00000000 },
        TypedHexCase { u"00000000000000000001", 0x00000001 },
        // the ff ligature upper-cases to two digits and so counts toward six
        TypedHexCase { u"\uFB001E88", 0xFFFF1E88 },
        // failures
        TypedHexCase { u"", std::nullopt }, TypedHexCase { u"#", std::nullopt },
        TypedHexCase { u"GG0000", std::nullopt }, TypedHexCase { u"0x1E88E5", std::nullopt },
        TypedHexCase { u"+1E88E", std::nullopt }, TypedHexCase { u" 1E88E", std::nullopt },
        TypedHexCase { u"1E 88E5", std::nullopt }, TypedHexCase { u"+", std::nullopt },
        TypedHexCase { u"--1", std::nullopt }, TypedHexCase { u"- 1", std::nullopt },
        TypedHexCase { u"12345678901234567", std::nullopt },
        TypedHexCase { u"8000000000000000", std::nullopt },
        TypedHexCase { u"-8000000000000001", std::nullopt }, TypedHexCase { u"\uFF11E88E5", std::nullopt }));

TEST(HexFormat, ThreeFormsDropOrKeepAlpha)
{
    EXPECT_EQ(hexCodeLower(0xFF0A0B0C), "#0a0b0c");
    EXPECT_EQ(hexCodeLower(0x80FF0000), "#ff0000");
    EXPECT_EQ(hexCodeUpper(0x001E88E5), "#1E88E5");
    EXPECT_EQ(hexArgbUpper(0x0A1E88E5), "0A1E88E5");
}

} // namespace
} // namespace huelark
