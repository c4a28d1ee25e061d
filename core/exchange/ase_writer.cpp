/*
 * Serializes a palette as one group: a header, a group start carrying the name, a block per color,
 * and a group end. Block lengths are written ahead of the bodies, so they are computed from the
 * converted names and must match what is written after them.
 */
#include "core/exchange/ase_writer.h"

#include "core/exchange/ase_layout.h"
#include "core/exchange/big_endian.h"
#include "core/exchange/utf16_text.h"

#include <limits>

namespace huelark {
namespace {

// The name as UTF-16 with its terminating zero, cut (never inside a pair)
// so that its count fits the u16 that precedes it.
std::u16string aseName(std::string_view name)
{
    std::u16string units = utf16FromUtf8(name);
    // 65534, which leaves room for the terminating zero within a count of 65535.
    constexpr std::size_t maxUnits = std::numeric_limits<std::uint16_t>::max() - 1;
    if (units.size() > maxUnits) {
        std::size_t cut = maxUnits;
        // A high surrogate in the last kept place would lose its partner, so it goes too.
        if (units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF)
            --cut;
        units.resize(cut);
    }
    units.push_back(0);
    return units;
}

void writeName(BigEndianWriter &out, const std::u16string &units)
{
    out.writeU16(std::uint16_t(units.size()));
    for (const char16_t unit : units)
        out.writeU16(unit);
}

} // namespace

std::string writeAse(const ExchangePalette &palette)
{
    BigEndianWriter out;
    out.writeText(aseMagic);
    out.writeU16(aseMajorVersion);
    out.writeU16(aseMinorVersion);
    // The two extra blocks are the group's start and end.
    out.writeU32(std::uint32_t(palette.colors.size() + 2));

    const std::u16string group = aseName(palette.name);
    out.writeU16(aseGroupStart);
    out.writeU32(std::uint32_t(2 + 2 * group.size()));
    writeName(out, group);

    for (const ExchangeColor &color : palette.colors) {
        const std::u16string name = aseName(color.name);
        out.writeU16(aseColorEntry);
        // Name count, name units, model, three floats, color type. "Red" has 4 units with its
        // zero: 2 + 8 + 4 + 12 + 2 = 28.
        out.writeU32(std::uint32_t(2 + 2 * name.size() + 4 + 3 * 4 + 2));
        writeName(out, name);
        out.writeText(aseRgbModel);
        out.writeF32(float(redFromArgb(color.color)) / 255.0f);
        out.writeF32(float(greenFromArgb(color.color)) / 255.0f);
        out.writeF32(float(blueFromArgb(color.color)) / 255.0f);
        out.writeU16(aseNormalColor);
    }

    out.writeU16(aseGroupEnd);
    out.writeU32(0);
    return out.take();
}

} // namespace huelark
