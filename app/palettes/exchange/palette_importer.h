#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace huelark {

class PaletteLibrary;
class WorkerExecutor;

// Adds the palette of a file made by another program (.gpl, .ase, a design
// tokens file, or text holding hex codes, told apart by their content) to the
// library as a new palette, as the generator saves one. The file is read and
// parsed on the worker executor, as every file from outside is read
// (io/bounded_file.h): only a regular file, at most maxImportBytes.
class PaletteImporter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/palette_library.h")
    Q_MOC_INCLUDE("app/runtime/worker_executor.h")
    Q_PROPERTY(huelark::PaletteLibrary *library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(huelark::WorkerExecutor *worker READ worker WRITE setWorker NOTIFY workerChanged REQUIRED)

public:
    explicit PaletteImporter(QObject *parent = nullptr);
    PaletteImporter(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent = nullptr);

    PaletteLibrary *library() const { return m_library; }
    void setLibrary(PaletteLibrary *library);
    WorkerExecutor *worker() const { return m_worker; }
    void setWorker(WorkerExecutor *worker);

    // Returns at once. Once the new palette is written, the notice
    // paletteImported names it and counts its colors, and imported() follows.
    // A file that cannot be read or holds no palette gives the notice
    // paletteImportFailed with the reason, a failed write the notice
    // paletteSaveFailed; importFailed() follows either, and nothing is added.
    // The notices show even when this object is gone by then.
    Q_INVOKABLE void importFile(const QUrl &file);

signals:
    void libraryChanged();
    void workerChanged();
    void imported(int key, const QString &name, int colorCount);
    void importFailed(const QString &reason);

private:
    QPointer<PaletteLibrary> m_library;
    QPointer<WorkerExecutor> m_worker;
};

} // namespace huelark
