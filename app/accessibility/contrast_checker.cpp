/*
 * Keeps a text and a background color together with what follows from them: the contrast measures
 * and the nearest colors that pass the chosen target. A change of color runs measure() and then
 * findFixes(); a change of target runs findFixes() alone, as the measures do not depend on it.
 * That order matters, because the signal findFixes() sends also announces passesTarget, which
 * reads the measures.
 */
#include "app/accessibility/contrast_checker.h"

#include "app/color/color_tools.h"
#include "core/contrast/nearest_passing.h"
#include "core/contrast/pair_contrast.h"
#include "core/vision/simulation.h"

#include <algorithm>
#include <cmath>

namespace huelark {
namespace {

ContrastTarget coreTarget(ContrastChecker::Target target)
{
    // The enumerator is used as an index, so both lists must keep the same order.
    return allContrastTargets[std::size_t(target)];
}

QColor colorOrInvalid(const std::optional<Argb> &argb)
{
    return argb ? QColor::fromRgba(*argb) : QColor();
}

} // namespace

ContrastChecker::ContrastChecker(QObject *parent)
    : QObject(parent)
{
    measure();
    findFixes();
}

void ContrastChecker::setTextColor(const QColor &color)
{
    // Ignoring an invalid color also makes applyFixText() do nothing when there is no fix.
    if (!color.isValid() || color == m_text)
        return;
    m_text = color;
    measure();
    findFixes();
}

void ContrastChecker::setBackgroundColor(const QColor &color)
{
    if (!color.isValid())
        return;
    // The alpha goes before the comparison, so the current background given with another alpha is
    // no change.
    QColor opaque = color;
    opaque.setAlpha(255);
    if (opaque == m_background)
        return;
    m_background = opaque;
    measure();
    findFixes();
}

void ContrastChecker::setTarget(Target target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
    findFixes();
}

ContrastChecker::ApcaBand ContrastChecker::apcaBand() const
{
    // APCA gives light text on a dark background a negative Lc, and the bands go by size alone.
    const double lc = std::abs(m_apcaLc);
    constexpr double floors[] = { 15, 30, 45, 60, 75, 90 };
    // Counts the floors at or below lc, which is the band's number: 60 reaches four floors and
    // gives OtherText, 59.9 reaches three and gives LargeText, and less than 15 gives NotUsable.
    const auto reached = std::upper_bound(std::begin(floors), std::end(floors), lc) - std::begin(floors);
    return ApcaBand(reached);
}

bool ContrastChecker::passesTarget() const
{
    return reaches(m_target, m_wcagRatio, m_apcaLc);
}

void ContrastChecker::swap()
{
    const QColor text = m_text;
    m_text = m_background;
    m_background = text;
    // A translucent text loses its alpha here, so a second swap does not bring it back.
    m_background.setAlpha(255);
    measure();
    findFixes();
}

void ContrastChecker::applyFixText()
{
    setTextColor(m_fixText);
}

void ContrastChecker::applyFixBackground()
{
    setBackgroundColor(m_fixBackground);
}

bool ContrastChecker::reaches(Target target, double wcagRatio, double apcaLc)
{
    return reachesTarget(coreTarget(target), wcagRatio, apcaLc);
}

QColor ContrastChecker::simulated(const QColor &color, Deficiency deficiency, double severity)
{
    // std::clamp would hand a NaN straight through, so it is turned into severity 0 first.
    const double bounded = std::isnan(severity) ? 0.0 : std::clamp(severity, 0.0, 1.0);
    return QColor::fromRgba(
        simulateDeficiency(ColorTools::argbOf(color), allDeficiencies[std::size_t(deficiency)], bounded));
}

void ContrastChecker::measure()
{
    const PairContrast pair = measurePair(ColorTools::argbOf(m_text), ColorTools::argbOf(m_background));
    m_seenText = QColor::fromRgba(pair.seenText);
    m_wcagRatio = pair.wcagRatio;
    m_apcaLc = pair.apcaLc;
    emit colorsChanged();
}

void ContrastChecker::findFixes()
{
    const Argb text = ColorTools::argbOf(m_text);
    const Argb background = ColorTools::argbOf(m_background);
    m_fixText = colorOrInvalid(nearestPassingText(text, background, coreTarget(m_target)));
    m_fixBackground = colorOrInvalid(nearestPassingBackground(text, background, coreTarget(m_target)));
    emit resultsChanged();
}

} // namespace huelark
