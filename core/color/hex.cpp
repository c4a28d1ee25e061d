#include "core/color/hex.h"

#include <array>
#include <cstdint>
#include <limits>

namespace huelark {
namespace {

// The white space that surrounding trim ignores: ASCII controls and the
// Unicode space separators, line/paragraph separators, NEL and BOM.
bool isTrimmedSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000 || c == 0xFEFF;
}

// Upper-casing only matters where it can produce hex digits: a-f, and the
// "ff" ligature, whose upper case is the two letters "FF". Every other
// character stays a non-digit whatever its upper case is, so it fails the
// parse either way.
std::u16string upperCasedWithoutHashes(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size() + 2);
    for (char16_t c : text) {
        if (c == u'#')
            continue;
        if (c >= u'a' && c <= u'z')
            out.push_back(char16_t(c - u'a' + u'A'));
        else if (c == 0xFB00)
            out.append(u"FF");
        else
            out.push_back(c);
    }
    return out;
}

std::string printable(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 0x80 ? char(c) : '?');
    return out;
}

std::string hexDigits(Argb value, int count, const char *digits)
{
    std::string out(std::size_t(count), '0');
    for (int i = count - 1; i >= 0; --i) {
        out[std::size_t(i)] = digits[value & 0xF];
        value >>= 4;
    }
    return out;
}

constexpr const char *lowerDigits = "0123456789abcdef";
constexpr const char *upperDigits = "0123456789ABCDEF";

} // namespace

int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

Argb argbFromTypedHex(std::u16string_view text)
{
    std::u16string source = upperCasedWithoutHashes(text);
    if (source.size() == 6)
        source.insert(0, u"FF");

    std::size_t begin = 0;
    std::size_t end = source.size();
    while (begin < end && isTrimmedSpace(source[begin]))
        ++begin;
    while (end > begin && isTrimmedSpace(source[end - 1]))
        --end;

    auto fail = [&](const char *why) {
        return HexParseError(std::string(why) + ": \"" + printable(source) + "\"");
    };

    bool negative = false;
    if (begin < end && (source[begin] == u'+' || source[begin] == u'-')) {
        negative = source[begin] == u'-';
        ++begin;
    }
    if (begin == end)
        throw fail("no hexadecimal digits");

    // Accumulate the magnitude; the signed range allows one more on the negative side.
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    std::uint64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const int digit = hexDigitValue(source[i]);
        if (digit < 0)
            throw fail("invalid hexadecimal number");
        if (magnitude > (limit - std::uint64_t(digit)) / 16)
            throw fail("hexadecimal number out of 64-bit range");
        magnitude = magnitude * 16 + std::uint64_t(digit);
    }
    const std::uint64_t bits = negative ? ~magnitude + 1 : magnitude;
    return Argb(bits & 0xFFFFFFFFu);
}

std::string hexCodeLower(Argb argb)
{
    return "#" + hexDigits(argb & 0xFFFFFF, 6, lowerDigits);
}

std::string hexCodeUpper(Argb argb)
{
    return "#" + hexDigits(argb & 0xFFFFFF, 6, upperDigits);
}

std::string hexArgbUpper(Argb argb)
{
    return hexDigits(argb, 8, upperDigits);
}

} // namespace huelark
