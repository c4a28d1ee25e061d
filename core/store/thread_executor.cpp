/*
 * Runs jobs one at a time on its own thread: post() queues them and run() takes them from the
 * front, both under one mutex.
 */
#include "core/store/thread_executor.h"

#include "core/log/log.h"

#include <exception>
#include <string>

namespace huelark {

// m_thread is declared last, so the mutex, queue and flag exist before run() starts.
ThreadExecutor::ThreadExecutor()
    : m_thread([this] { run(); })
{ }

ThreadExecutor::~ThreadExecutor()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_posted.notify_all();
    m_thread.join();
}

void ThreadExecutor::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_posted.notify_all();
}

void ThreadExecutor::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_posted.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Stopping alone doesn't end the loop; jobs still queued run first.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // The lock is released by now, so a job may itself call post().
        try {
            job();
        } catch (const std::exception &e) {
            log::error("huelark.store", std::string("background job failed: ") + e.what());
        }
    }
}

} // namespace huelark
