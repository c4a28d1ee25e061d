#include "app/runtime/worker_executor.h"

namespace huelark {

WorkerExecutor::WorkerExecutor(QObject *parent)
    : QObject(parent)
{
    // Qt names the pool's threads after the pool.
    m_pool.setObjectName(QStringLiteral("huelark-worker"));
    m_pool.setMaxThreadCount(threadCount);
}

WorkerExecutor::~WorkerExecutor()
{
    m_pool.waitForDone();
}

} // namespace huelark
