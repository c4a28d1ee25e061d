/*
 * Holds the library and worker shared by tasks that move palettes to and from files, signals when
 * either is replaced, and lets a task check for both before it starts.
 */
#include "app/palettes/exchange/palette_file_task.h"

#include "app/log/log_categories.h"
#include "app/palettes/palette_library.h"
#include "app/runtime/worker_executor.h"

namespace huelark {

PaletteFileTask::PaletteFileTask(QObject *parent)
    : QObject(parent)
{ }

PaletteFileTask::PaletteFileTask(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent)
    : QObject(parent)
    , m_library(library)
    , m_worker(worker)
{ }

void PaletteFileTask::setLibrary(PaletteLibrary *library)
{
    if (library == m_library)
        return;
    m_library = library;
    emit libraryChanged();
}

void PaletteFileTask::setWorker(WorkerExecutor *worker)
{
    if (worker == m_worker)
        return;
    m_worker = worker;
    emit workerChanged();
}

bool PaletteFileTask::isReady(const char *task) const
{
    // A QPointer reads as null once its object is destroyed, so this also catches a library or
    // worker deleted after it was set.
    if (m_library && m_worker)
        return true;
    qCWarning(lcPalette) << "The" << task << "has no library or worker";
    return false;
}

} // namespace huelark
