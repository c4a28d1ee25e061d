#pragma once

#include "app/platform/clock.h"

#include <algorithm>

namespace huelark {

// A clock that stands still until the test steps it (C++, or QML through
// TestClock), so a test looks at a wait at an exact moment.
class ManualClock final : public Clock {
    Q_OBJECT

public:
    explicit ManualClock(QObject *parent = nullptr)
        : Clock(parent)
    { }

    double now() const override { return double(m_now); }

    // Moves the time on (never back) and tells whoever waits on it.
    Q_INVOKABLE void advanceBy(qint64 milliseconds)
    {
        m_now += std::max<qint64>(milliseconds, 0);
        emit advanced();
    }

private:
    qint64 m_now = 0;
};

} // namespace huelark
