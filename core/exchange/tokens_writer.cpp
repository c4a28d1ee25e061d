/*
 * Writes a palette as indented JSON text, building the layout by hand while nlohmann::json quotes
 * and escapes the strings. Token names are made for all colors at once, and each color then
 * becomes one member of the palette's group.
 */
#include "core/exchange/tokens_writer.h"

#include "core/color/hex.h"
#include "core/exchange/token_name.h"
#include "core/text/shortest_decimal.h"

#include <nlohmann/json.hpp>

namespace huelark {
namespace {

std::string jsonString(std::string_view text)
{
    // Non-ASCII text stays as UTF-8. The replace handler puts U+FFFD for malformed bytes, where
    // the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The shortest decimal that reads back as byte / 255 ("0", "1", "0.2").
std::string fraction(int byte)
{
    // 51 / 255 gives "0.2".
    return shortestDecimal(double(byte) / 255.0);
}

std::string nameExtension(std::string_view name)
{
    return "{ " + jsonString(tokensNameExtension) + ": { \"name\": " + jsonString(name) + " } }";
}

} // namespace

std::string writeTokens(const ExchangePalette &palette)
{
    // names[i] belongs to palette.colors[i]; the loop relies on this shared order.
    const std::vector<std::string> names = uniqueTokenNames(palette.colors);
    std::string out = "{\n  " + jsonString(tokenName(palette.name, "palette")) + ": {\n";
    out += "    \"$extensions\": " + nameExtension(palette.name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ExchangeColor &color = palette.colors[i];
        // The comma comes first because "$extensions" already precedes every color, so an empty
        // palette still ends without a stray comma.
        out += ",\n    " + jsonString(names[i]) + ": {\n";
        out += "      \"$type\": \"color\",\n";
        out += "      \"$value\": {\n";
        out += "        \"colorSpace\": \"srgb\",\n";
        out += "        \"components\": [" + fraction(redFromArgb(color.color)) + ", "
            + fraction(greenFromArgb(color.color)) + ", " + fraction(blueFromArgb(color.color)) + "],\n";
        out += "        \"alpha\": " + fraction(alphaFromArgb(color.color)) + ",\n";
        out += "        \"hex\": \"" + hexCodeLower(color.color) + "\"\n";
        out += "      },\n";
        out += "      \"$extensions\": " + nameExtension(color.name) + "\n";
        out += "    }";
    }
    out += "\n  }\n}\n";
    return out;
}

} // namespace huelark
