/*
 * Shows notices one at a time and times them by a clock that is passed in. A new notice joins the
 * back of m_pending, showNext() moves the front one to m_current and sets its deadline, and
 * expireIfDue() or dismiss() ends it and brings up the next. Holding the queue empties m_current,
 * and showNext() then refuses to fill it until the release.
 */
#include "app/notices/notice_queue.h"

#include "app/log/log_categories.h"

#include <cmath>

namespace huelark {

NoticeQueue::NoticeQueue(const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    // Both sources lead to the same check: the timer covers time that simply passes, the signal a
    // clock that is moved forward.
    connect(&m_wakeUp, &QTimer::timeout, this, &NoticeQueue::expireIfDue);
    connect(&m_clock, &Clock::advanced, this, &NoticeQueue::expireIfDue);
}

void NoticeQueue::show(Notice notice)
{
    m_pending.push_back(std::move(notice));
    // With persistent P on screen and nothing waiting, a new N makes the queue N, P; N then shows
    // and P returns after it.
    if (m_current && m_current->persistent) {
        // Makes way, and waits behind the newcomer.
        m_pending.push_back(std::move(*m_current));
        m_current.reset();
    }
    if (!m_current)
        showNext();
    // An empty queue here means showNext() took the notice and has already signalled the count.
    if (!m_pending.empty())
        emit pendingCountChanged();
}

void NoticeQueue::showLong(const QString &text)
{
    Notice notice;
    notice.text = text;
    notice.durationMs = pathDuration;
    show(std::move(notice));
}

void NoticeQueue::show(const QString &text, const QJSValue &options)
{
    Notice notice;
    notice.text = text;
    if (options.hasProperty(QStringLiteral("duration")))
        notice.durationMs = options.property(QStringLiteral("duration")).toInt();
    if (options.hasProperty(QStringLiteral("actionLabel")))
        notice.actionLabel = options.property(QStringLiteral("actionLabel")).toString();
    // Without options this is undefined and not callable, and the defaults of Notice stand. A
    // script error comes back from call() as a value, hence the check inside the action.
    const QJSValue action = options.property(QStringLiteral("action"));
    if (action.isCallable()) {
        notice.action = [action]() mutable {
            const QJSValue result = action.call();
            if (result.isError())
                qCWarning(lcNotices).noquote() << "A notice's action failed:" << result.toString();
        };
    }
    show(std::move(notice));
}

void NoticeQueue::pressAction()
{
    if (!m_current)
        return;
    // Taken off first: an action may raise the next notice itself.
    const std::function<void()> action = std::move(m_current->action);
    // This already brings up the next waiting notice, so one raised by the action queues behind
    // it.
    dismiss();
    if (action)
        action();
}

void NoticeQueue::dismiss()
{
    if (!m_current)
        return;
    m_wakeUp.stop();
    m_current.reset();
    showNext();
    // showNext() signals the change itself when it shows something; this covers the case where the
    // area becomes empty.
    if (!m_current)
        emit currentChanged();
}

void NoticeQueue::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    emit heldChanged();
    if (m_held && m_current) {
        // Back to the head of the queue, to show in full once released.
        m_wakeUp.stop();
        m_pending.push_front(std::move(*m_current));
        m_current.reset();
        emit currentChanged();
        emit pendingCountChanged();
    } else if (!m_held) {
        // m_held is already false here, or showNext() would refuse. Nothing can be on screen at
        // this point, as no notice shows during a hold.
        showNext();
    }
}

// Overwrites m_current, so callers make sure that it is empty first.
void NoticeQueue::showNext()
{
    if (m_held || m_pending.empty())
        return;
    m_current = std::move(m_pending.front());
    m_pending.pop_front();
    emit pendingCountChanged();
    if (!m_current->persistent) {
        // The deadline is set anew each time a notice shows, so one that was put back gets its
        // full duration again. At clock time 1000 with 4000 ms it is 5000.
        m_deadline = m_clock.now() + m_current->durationMs;
        m_wakeUp.start(m_current->durationMs);
    }
    emit currentChanged();
}

void NoticeQueue::expireIfDue()
{
    if (!m_current || m_current->persistent)
        return;
    const double left = m_deadline - m_clock.now();
    // Rounded up: with 0.6 ms left the timer waits 1 ms, where cutting to 0 would wake it at once,
    // still too early.
    if (left > 0) {
        // Woken early, or by a step short of the deadline.
        m_wakeUp.start(int(std::ceil(left)));
        return;
    }
    dismiss();
}

} // namespace huelark
