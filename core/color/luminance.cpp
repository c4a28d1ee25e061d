#include "core/color/luminance.h"

#include "core/color/srgb_curve.h"
#include "core/color/xyz.h"

#include <array>

namespace huelark {
namespace {

// glibc's pow is correctly rounded for all 256 inputs (the tests pin every
// value against an exact computation), so building the table at start-up
// gives the same bits as a hand-written one.
std::array<double, 256> makeLinearTable()
{
    std::array<double, 256> table {};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = linearFromEncoded(c / 255.0, kWcagDecodingThreshold);
    return table;
}

} // namespace

double linearizedChannel(int channel)
{
    // Built on first use, so callers from other static initialisers see it filled.
    static const std::array<double, 256> table = makeLinearTable();
    return table[std::size_t(channel & 0xFF)];
}

Vec3 linearizedRgb(Argb argb)
{
    return { linearizedChannel(redFromArgb(argb)), linearizedChannel(greenFromArgb(argb)),
        linearizedChannel(blueFromArgb(argb)) };
}

double relativeLuminance(Argb argb)
{
    return dot(kYFromLinrgb, linearizedRgb(argb));
}

} // namespace huelark
