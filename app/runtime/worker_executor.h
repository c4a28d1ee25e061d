#pragma once

#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace huelark {

// Where file and heavy work runs off the UI thread: export, import and the
// shared PDF. One thread of its own rather than Qt's global pool, so that the
// work has a name in a debugger or profiler ("huelark-worker") and a single
// place where shutdown and tests wait for it. Jobs run one at a time in the
// order given: a share's pages are written in turn, and a share's first step
// comes after the last of the share before. Results come back to the UI
// thread as queued continuations (QFuture::then with a context object).
class WorkerExecutor : public QObject {
    Q_OBJECT

public:
    static constexpr int threadCount = 1;

    explicit WorkerExecutor(QObject *parent = nullptr);
    // Waits for the jobs still running; none is started after.
    ~WorkerExecutor() override;

    // Runs function(args...) on a worker thread; the arguments are copied.
    template<typename Function, typename... Args> auto run(Function &&function, Args &&...args)
    {
        return QtConcurrent::run(&m_pool, std::forward<Function>(function), std::forward<Args>(args)...);
    }

    // Blocks until no job is queued or running.
    void waitForDone() { m_pool.waitForDone(); }

private:
    QThreadPool m_pool;
};

} // namespace huelark
