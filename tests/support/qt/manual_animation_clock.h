#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>

// Drives every Qt animation of the process by hand while it lives, so a test
// looks at an animation at an exact moment instead of after a sleep.
class ManualAnimationClock : public QAnimationDriver {
public:
    ManualAnimationClock() { install(); }
    ~ManualAnimationClock() override { uninstall(); }

    // Moves the clock on and lets every running animation take the step.
    void advanceBy(qint64 milliseconds)
    {
        // Animations started since the last step join the timer through two
        // queued calls, the second posted by the first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        m_elapsed += milliseconds;
        advance();
    }

    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};
