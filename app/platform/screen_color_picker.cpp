/*
 * Lets at most one screen color pick run at a time and reports its outcome. pick() marks the pick
 * as busy and passes control to the subclass's startPick(). The finish calls go through endPick(),
 * which clears the busy state before the outcome is emitted.
 */
#include "app/platform/screen_color_picker.h"

#include "app/log/log_categories.h"

namespace huelark {

ScreenColorPicker::ScreenColorPicker(bool available, QObject *parent)
    : QObject(parent)
    , m_available(available)
{ }

void ScreenColorPicker::pick()
{
    if (m_busy) {
        qCInfo(lcColor) << "A screen color pick is already in progress; the new one is ignored";
        return;
    }
    if (!m_available) {
        // Fails without ever turning busy, so busyChanged stays silent here.
        reportFailure(QStringLiteral("the desktop offers no screen color pick"));
        return;
    }
    // Set before startPick(), so that a subclass answering from inside that call still finds a
    // pick to end.
    m_busy = true;
    emit busyChanged();
    startPick();
}

void ScreenColorPicker::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit availableChanged();
}

bool ScreenColorPicker::endPick()
{
    if (!m_busy)
        return false;
    m_busy = false;
    emit busyChanged();
    return true;
}

void ScreenColorPicker::finishPicked(const QColor &color)
{
    if (endPick())
        emit picked(color);
}

void ScreenColorPicker::finishCancelled()
{
    if (endPick())
        emit cancelled();
}

void ScreenColorPicker::finishFailed(const QString &reason)
{
    if (endPick())
        reportFailure(reason);
}

void ScreenColorPicker::reportFailure(const QString &reason)
{
    qCWarning(lcColor).noquote() << "Screen color pick failed:" << reason;
    emit failed(reason);
}

} // namespace huelark
