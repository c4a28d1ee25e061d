#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace huelark {

// A color picked anywhere on the screen by the desktop. Screens reach it as
// the ScreenColorPicker singleton and show the eyedropper only while
// `available`; the program uses PortalScreenColorPicker, tests a fake.
//
// One pick at a time: pick() makes it `busy` until the desktop answers with
// exactly one of picked, cancelled or failed. The desktop may take as long as
// the user does, or never answer; nothing waits for it, and a pick() while
// busy is ignored.
class ScreenColorPicker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    bool available() const { return m_available; }
    bool busy() const { return m_busy; }

    // Asks the desktop for a color. Ignored while busy; fails at once while
    // not available.
    Q_INVOKABLE void pick();

signals:
    void availableChanged();
    void busyChanged();
    // An opaque color.
    void picked(QColor color);
    void cancelled();
    void failed(QString reason);

protected:
    explicit ScreenColorPicker(bool available, QObject *parent = nullptr);

    // Announces only real changes.
    void setAvailable(bool available);
    // Starts asking the desktop; called by pick() once busy. The answer comes
    // back through one of the finish calls below.
    virtual void startPick() = 0;
    // Each ends the pick in progress and emits its signal after `busy` is
    // false, so a handler may pick again; without a pick in progress they
    // are ignored (a late or stray answer).
    void finishPicked(const QColor &color);
    void finishCancelled();
    void finishFailed(const QString &reason);

private:
    // False (and no change) when no pick is in progress.
    bool endPick();
    // Logs the reason and emits failed.
    void reportFailure(const QString &reason);

    bool m_available;
    bool m_busy = false;
};

} // namespace huelark
