/*
 * Works out contrast by converting tones to luminance Y, where the ratio is plain arithmetic, and
 * converting back. lighterTone and darkerTone solve the ratio for the unknown side and report
 * failure as -1; the OrWhite and OrBlack forms replace that with an end of the scale, and
 * foregroundTone chooses between their two answers.
 */
#include "core/scheme/tone_contrast.h"

#include "core/color/lstar.h"
#include "core/scheme/js_math.h"

#include <algorithm>
#include <cmath>

namespace huelark {
namespace {

double ratioOfYs(double a, double b)
{
    // Sorting first makes the argument order irrelevant and keeps the ratio at 1 or more. With Y
    // from 0 to 100, white on black gives 105 / 5 = 21.
    const double lighter = std::max(a, b);
    const double darker = std::min(a, b);
    return (lighter + 5.0) / (darker + 5.0);
}

// A computed ratio within 0.04 below the asked one still counts: the
// luminance formulas round-trip only to about that.
bool fallsShort(double reached, double asked)
{
    return reached < asked && std::abs(reached - asked) > 0.04;
}

} // namespace

double contrastRatioOfTones(double a, double b)
{
    return ratioOfYs(yFromLstar(std::clamp(a, 0.0, 100.0)), yFromLstar(std::clamp(b, 0.0, 100.0)));
}

double lighterTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = yFromLstar(tone);
    // The ratio formula solved for the lighter side: from black (Y 0) at ratio 4.5, 4.5 * 5 - 5 =
    // 17.5.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    if (fallsShort(ratioOfYs(lightY, darkY), ratio))
        return -1.0;
    const double result = lstarFromY(lightY) + 0.4;
    // The margin is added before the range check, so a solution above tone 99.6 also counts as
    // unreachable.
    return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double darkerTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = yFromLstar(tone);
    // The same formula solved for the darker side: from white (Y 100) at ratio 4.5, 105 / 4.5 - 5
    // is about 18.3.
    const double darkY = ((lightY + 5.0) / ratio) - 5.0;
    if (fallsShort(ratioOfYs(lightY, darkY), ratio))
        return -1.0;
    const double result = lstarFromY(darkY) - 0.4;
    return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double lighterToneOrWhite(double tone, double ratio)
{
    const double lighter = lighterTone(tone, ratio);
    return lighter < 0.0 ? 100.0 : lighter;
}

double darkerToneOrBlack(double tone, double ratio)
{
    const double darker = darkerTone(tone, ratio);
    return darker < 0.0 ? 0.0 : darker;
}

bool tonePrefersLightForeground(double tone)
{
    return jsRound(tone) < 60.0;
}

double foregroundTone(double backgroundTone, double ratio)
{
    const double lighter = lighterToneOrWhite(backgroundTone, ratio);
    const double darker = darkerToneOrBlack(backgroundTone, ratio);
    const double lighterRatio = contrastRatioOfTones(lighter, backgroundTone);
    const double darkerRatio = contrastRatioOfTones(darker, backgroundTone);
    if (tonePrefersLightForeground(backgroundTone)) {
        // Keeps the light tone when both miss the ratio by nearly the same amount: with 7 asked,
        // light at 4.40 still beats dark at 4.45.
        const bool bothShortAndClose
            = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || bothShortAndClose ? lighter : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

} // namespace huelark
