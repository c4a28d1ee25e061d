// The tokens file checked against the Design Tokens format's rules (2025.10):
// token and group names, $type, and the shape of a color $value.

#include "core/exchange/exchange_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace huelark {
namespace {

using json = nlohmann::ordered_json;

// Chosen to strain the naming: a repeated name, one starting with "$", one with dots and braces,
// and one with an accent. The second color is fully transparent and the third half so, which tests
// that alpha is written apart from the hex.
const ExchangePalette palette { "Nuova Palette {prova}.2",
    {
        { "Primario 40", 0xFF6750A4 },
        { "Primario 40", 0x00000000 },
        { "$value", 0x7FFFFFFF },
        { "a.b{c}", 0xFF010203 },
        { "Città", 0xFFFEFDFC },
    } };

// Names may not start with "$" nor hold "{", "}" or ".".
void expectValidName(const std::string &name)
{
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name.front(), '$') << name;
    EXPECT_EQ(name.find_first_of("{}."), std::string::npos) << name;
}

void expectUnitFraction(const json &value, int byte)
{
    ASSERT_TRUE(value.is_number()) << value;
    EXPECT_GE(value.get<double>(), 0.0);
    EXPECT_LE(value.get<double>(), 1.0);
    // Exact on purpose: the digits in the file must be enough to read back the very same double,
    // for instance 127 / 255.0 for an alpha of 0x7F.
    EXPECT_EQ(value.get<double>(), double(byte) / 255.0) << value;
}

TEST(TokensRules, EveryColorIsAColorTokenInTheFormatsShape)
{
    const json document = json::parse(writeExchangeFile(ExchangeFormat::Tokens, palette));
    ASSERT_TRUE(document.is_object());
    ASSERT_EQ(document.size(), 1u);
    const auto &[groupName, group] = document.items().begin();
    expectValidName(groupName);
    EXPECT_EQ(groupName, "nuova-palette-prova-2");
    ASSERT_TRUE(group.is_object());

    std::size_t index = 0;
    const std::regex hexPattern("^#[0-9a-f]{6}$");
    // The ordered JSON type keeps the order of the file, so the tokens can be matched to the
    // palette's colors by position.
    for (const auto &[name, token] : group.items()) {
        if (name.starts_with('$'))
            continue; // the group's own properties
        // Stops before the index would run past the palette when there are too many tokens.
        ASSERT_LT(index, palette.colors.size()) << name;
        const Argb color = palette.colors[index++].color;
        expectValidName(name);
        ASSERT_TRUE(token.is_object());
        EXPECT_EQ(token.at("$type"), "color");
        const json &value = token.at("$value");
        ASSERT_TRUE(value.is_object());
        EXPECT_EQ(value.at("colorSpace"), "srgb");
        const json &components = value.at("components");
        ASSERT_TRUE(components.is_array());
        ASSERT_EQ(components.size(), 3u);
        expectUnitFraction(components[0], redFromArgb(color));
        expectUnitFraction(components[1], greenFromArgb(color));
        expectUnitFraction(components[2], blueFromArgb(color));
        expectUnitFraction(value.at("alpha"), alphaFromArgb(color));
        const std::string hex = value.at("hex");
        EXPECT_TRUE(std::regex_match(hex, hexPattern)) << hex;
        // The hex leaves alpha out: 0x7FFFFFFF must give "#ffffff", with its 0x7F found only in
        // "alpha".
        EXPECT_EQ(std::stoul(hex.substr(1), nullptr, 16), color & 0xFFFFFF) << hex;
        for (const auto &[key, member] : value.items())
            EXPECT_TRUE(key == "colorSpace" || key == "components" || key == "alpha" || key == "hex") << key;
    }
    // Catches missing tokens: if both "Primario 40" had been written under one key, parsing would
    // keep one of them and the count would be 4, not 5.
    EXPECT_EQ(index, palette.colors.size());
}

TEST(TokensRules, NumbersAreTheShortestThatReadBack)
{
    // The text itself is checked, since reading numbers back cannot show needless digits. Here
    // 0x33 is 51 / 255 = 0.2, and 0x80 is 128 / 255 = 0.5019607843137255.
    const std::string file = writeExchangeFile(
        ExchangeFormat::Tokens, { "p", { { "a", argbFromChannels(0x80, 0, 0xFF, 0x33) } } });
    EXPECT_NE(file.find("\"components\": [0, 1, 0.2]"), std::string::npos) << file;
    EXPECT_NE(file.find("\"alpha\": 0.5019607843137255"), std::string::npos) << file;
}

} // namespace
} // namespace huelark
