#pragma once

#include "core/store/executor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace huelark {

// One background thread that runs posted jobs strictly in order. The
// destructor runs what is still queued, then joins. A job that throws is
// logged and the thread goes on.
class ThreadExecutor : public Executor {
public:
    ThreadExecutor();
    ~ThreadExecutor() override;
    ThreadExecutor(const ThreadExecutor &) = delete;
    ThreadExecutor &operator=(const ThreadExecutor &) = delete;

    void post(std::function<void()> job) override;

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace huelark
