#pragma once

#include "core/store/executor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace huelark {

// Keeps posted jobs until a thread asks to run them: tests drain it by hand,
// command-line tools use runUntil() as their event loop.
class QueueExecutor : public Executor {
public:
    void post(std::function<void()> job) override;

    // Runs queued jobs, including those they post, until the queue is empty.
    // Returns how many ran.
    int runPending();

    // Runs jobs as they arrive, waiting for more, until done() is true
    // (checked before each wait).
    void runUntil(const std::function<bool()> &done);

private:
    std::function<void()> take();

    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_jobs;
};

} // namespace huelark
