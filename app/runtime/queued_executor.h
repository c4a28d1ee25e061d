#pragma once

#include "core/store/executor.h"

#include <QObject>

namespace huelark {

// Runs posted work on the thread this object lives on (the UI thread), as
// queued calls of its event loop; post() may be called from any thread.
class QueuedExecutor : public Executor {
public:
    void post(std::function<void()> job) override;

private:
    QObject m_context;
};

} // namespace huelark
