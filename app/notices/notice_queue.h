#pragma once

#include "app/platform/clock.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace huelark {

// The one notice area's queue: one notice shows at a time, later ones wait
// their turn, and a notice outlives the screen that raised it. C++ raises
// notices with show(Notice); screens with show(text, options). The screen that
// renders the area only reads the properties and calls pressAction().
// A notice ends when the given clock reaches its deadline, or, if it is
// persistent, when it is dismissed or its action pressed.
class NoticeQueue : public QObject {
    Q_OBJECT
    // False while nothing shows; the other properties then read empty.
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    // Empty when the notice has no action.
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY currentChanged)
    // True for a persistent notice: the area then offers to dismiss it.
    Q_PROPERTY(bool persistent READ persistent NOTIFY currentChanged)
    // How many notices wait behind the shown one.
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
    // While held (the splash screen is up) notices queue but none shows; one
    // on screen when the hold begins goes back to the head of the queue.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)

public:
    static constexpr int defaultDuration = 4000;
    // Long enough to read a path.
    static constexpr int pathDuration = 10000;

    struct Notice {
        QString text;
        int durationMs = defaultDuration;
        QString actionLabel;
        // Runs only if the action is pressed while this notice shows.
        std::function<void()> action;
        // Stays, ignoring durationMs, until dismissed or acted on: an offer
        // the user must not miss. A later notice shows over it, and it comes
        // back when those are over.
        bool persistent = false;
    };

    // The clock must outlive the queue.
    explicit NoticeQueue(const Clock &clock, QObject *parent = nullptr);

    void show(Notice notice);
    // A notice without an action that stays pathDuration: one that names a
    // file or quotes a system error.
    void showLong(const QString &text);
    // options: { duration (ms), actionLabel (string), action (function) }.
    Q_INVOKABLE void show(const QString &text, const QJSValue &options = QJSValue());

    // Runs the shown notice's action and ends the notice; nothing when none shows.
    Q_INVOKABLE void pressAction();
    // Ends the shown notice without its action.
    Q_INVOKABLE void dismiss();

    bool showing() const { return m_current.has_value(); }
    QString text() const { return m_current ? m_current->text : QString(); }
    QString actionLabel() const { return m_current ? m_current->actionLabel : QString(); }
    bool persistent() const { return m_current && m_current->persistent; }
    int pendingCount() const { return int(m_pending.size()); }

    bool held() const { return m_held; }
    void setHeld(bool held);

signals:
    void currentChanged();
    void pendingCountChanged();
    void heldChanged();

private:
    void showNext();
    // Ends the shown notice if its deadline has come, else looks again then.
    void expireIfDue();

    const Clock &m_clock;
    std::optional<Notice> m_current;
    std::deque<Notice> m_pending;
    double m_deadline = 0;
    // Only a wake-up: the clock decides whether the time has come.
    QTimer m_wakeUp;
    bool m_held = false;
};

} // namespace huelark
