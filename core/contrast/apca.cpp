/*
 * Turns two colors into one signed contrast value. Translucent text is flattened over its
 * background first, each color then becomes a luminance through a per-channel power table, and the
 * last step compares the two luminances. Callers that already hold luminances can enter at that
 * last step.
 */
#include "core/contrast/apca.h"

#include "core/contrast/composite.h"

#include <array>
#include <cmath>

namespace huelark {
namespace {

// The constants of APCA-W3 0.0.98G-4g.
constexpr double kMainTrc = 2.4;
constexpr double kRedY = 0.2126729;
constexpr double kGreenY = 0.7151522;
constexpr double kBlueY = 0.0721750;
constexpr double kNormBg = 0.56;
constexpr double kNormTxt = 0.57;
constexpr double kRevTxt = 0.62;
constexpr double kRevBg = 0.65;
constexpr double kBlkThrs = 0.022;
constexpr double kBlkClmp = 1.414;
constexpr double kScale = 1.14;
constexpr double kLoBoWOffset = 0.027;
constexpr double kLoWoBOffset = 0.027;
constexpr double kLoClip = 0.1;
constexpr double kDeltaYMin = 0.0005;

double channelPower(int channel)
{
    // A local static is initialized once, on the first call and thread-safely, so later calls only
    // index the table.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> powers {};
        for (int c = 0; c < 256; ++c)
            powers[std::size_t(c)] = std::pow(c / 255.0, kMainTrc);
        return powers;
    }();
    return table[std::size_t(channel & 0xFF)];
}

// Near black a display's flare lifts what the eye sees; APCA softens the
// dark end instead of using the raw luminance.
double softClampedBlack(double y)
{
    // At y = 0.022 the added term is zero, so the two branches meet without a jump.
    return y > kBlkThrs ? y : y + std::pow(kBlkThrs - y, kBlkClmp);
}

} // namespace

double apcaLuminance(Argb argb)
{
    return kRedY * channelPower(redFromArgb(argb)) + kGreenY * channelPower(greenFromArgb(argb))
        + kBlueY * channelPower(blueFromArgb(argb));
}

double apcaContrastOfLuminances(double text, double background)
{
    const double txt = softClampedBlack(text);
    const double bg = softClampedBlack(background);
    if (std::abs(bg - txt) < kDeltaYMin)
        return 0.0;
    if (bg > txt) {
        const double sapc = (std::pow(bg, kNormBg) - std::pow(txt, kNormTxt)) * kScale;
        // Black on white: 0 softens to about 0.0045, sapc comes to about 1.087, and the result is
        // about 106.0.
        return sapc < kLoClip ? 0.0 : (sapc - kLoBoWOffset) * 100.0;
    }
    const double sapc = (std::pow(bg, kRevBg) - std::pow(txt, kRevTxt)) * kScale;
    // Both signs move toward zero by the offset. White on black: sapc is about -1.106, giving
    // about -107.9.
    return sapc > -kLoClip ? 0.0 : (sapc + kLoWoBOffset) * 100.0;
}

double apcaContrast(Argb text, Argb background)
{
    return apcaContrastOfLuminances(
        apcaLuminance(compositeOver(text, background)), apcaLuminance(background));
}

} // namespace huelark
