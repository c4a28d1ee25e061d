#pragma once

#include <QObject>
#include <QtGlobal>

namespace huelark {

// The time the program measures its own waits by: how long a notice stays,
// how long the splash screen shows. Screens reach it as the Clock singleton;
// the program uses MonotonicClock, tests a ManualClock they step by hand.
class Clock : public QObject {
    Q_OBJECT

public:
    // Whole milliseconds since an arbitrary start; never goes back. A double,
    // which QML's compiler can type, exact far beyond any run's length.
    Q_INVOKABLE virtual double now() const = 0;

signals:
    // The time moved on in one step. A clock whose time runs by itself never
    // says so: whoever waits for a moment also sets a timer to look again.
    void advanced();

protected:
    explicit Clock(QObject *parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace huelark
