#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace huelark {

class PaletteLibrary;
class WorkerExecutor;

// What moving palettes between the library and files needs: the library, and
// the worker executor on which files are read and written.
class PaletteFileTask : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("app/palettes/palette_library.h")
    Q_MOC_INCLUDE("app/runtime/worker_executor.h")
    Q_PROPERTY(huelark::PaletteLibrary *library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(huelark::WorkerExecutor *worker READ worker WRITE setWorker NOTIFY workerChanged REQUIRED)

public:
    explicit PaletteFileTask(QObject *parent = nullptr);
    PaletteFileTask(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent = nullptr);

    PaletteLibrary *library() const { return m_library; }
    void setLibrary(PaletteLibrary *library);
    WorkerExecutor *worker() const { return m_worker; }
    void setWorker(WorkerExecutor *worker);

signals:
    void libraryChanged();
    void workerChanged();

protected:
    // Both are set; otherwise says so in the log, naming `task`.
    bool isReady(const char *task) const;

private:
    QPointer<PaletteLibrary> m_library;
    QPointer<WorkerExecutor> m_worker;
};

} // namespace huelark
