#pragma once

#include "platform/clock.h"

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

    qint64 now() const override { return m_started.elapsed(); }

private:
    QElapsedTimer m_started;
};

} // namespace huelark
