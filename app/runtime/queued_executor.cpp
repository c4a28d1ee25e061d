/*
 * Queues each job for the context object's thread; post() never waits for it.
 */
#include "app/runtime/queued_executor.h"

#include <QMetaObject>

namespace huelark {

void QueuedExecutor::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(&m_context, std::move(job), Qt::QueuedConnection);
}

} // namespace huelark
