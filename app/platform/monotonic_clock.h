#pragma once

#include "app/platform/clock.h"

#include <QElapsedTimer>

namespace huelark {

// The system's monotonic clock, from the moment this object was made: it does
// not jump with the wall clock, nor fall behind when frames are slow.
class MonotonicClock final : public Clock {
    Q_OBJECT

public:
    explicit MonotonicClock(QObject *parent = nullptr)
        : Clock(parent)
    {
        m_started.start();
    }

    double now() const override { return double(m_started.elapsed()); }

private:
    QElapsedTimer m_started;
};

} // namespace huelark
