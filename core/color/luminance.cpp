#include "color/luminance.h"

#include <array>
#include <cmath>

namespace huelark {
namespace {

// glibc's pow is correctly rounded for all 256 inputs (the tests pin every
// value against an exact computation), so building the table at start-up
// gives the same bits as a hand-written one.
std::array<double, 256> makeLinearTable()
{
    std::array<double, 256> table {};
    for (int c = 0; c < 256; ++c) {
        const double v = c / 255.0;
        table[std::size_t(c)] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return table;
}

} // namespace

double linearizedChannel(int channel)
{
    // Built on first use, so callers from other static initialisers see it filled.
    static const std::array<double, 256> table = makeLinearTable();
    return table[std::size_t(channel & 0xFF)];
}

double relativeLuminance(Argb argb)
{
    return 0.2126 * linearizedChannel(redFromArgb(argb)) + 0.7152 * linearizedChannel(greenFromArgb(argb))
        + 0.0722 * linearizedChannel(blueFromArgb(argb));
}

} // namespace huelark
