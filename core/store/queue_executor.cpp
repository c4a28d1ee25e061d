/*
 * Passes jobs from posting threads to the thread that drains the queue, first in, first out. Jobs
 * run with the mutex released, so they may post more.
 */
#include "core/store/queue_executor.h"

namespace huelark {

void QueueExecutor::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_posted.notify_all();
}

std::function<void()> QueueExecutor::take()
{
    std::lock_guard lock(m_mutex);
    // The empty function tells runPending() that the queue is drained.
    if (m_jobs.empty())
        return {};
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

int QueueExecutor::runPending()
{
    int count = 0;
    while (auto job = take()) {
        job();
        ++count;
    }
    return count;
}

// A change to done() alone does not end the wait; a job must arrive too.
void QueueExecutor::runUntil(const std::function<bool()> &done)
{
    while (!done()) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_posted.wait(lock, [this] { return !m_jobs.empty(); });
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

} // namespace huelark
