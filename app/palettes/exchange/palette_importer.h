#pragma once

#include "app/palettes/exchange/palette_file_task.h"

#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace huelark {

// Adds the palette of a file made by another program (.gpl, .ase, a design
// tokens file, or text holding hex codes, told apart by their content) to the
// library as a new palette, as the generator saves one. The file is read and
// parsed on the worker executor, as every file from outside is read
// (io/bounded_file.h): only a regular file, at most maxImportBytes.
// The base is named in full for the QML type registrar.
class PaletteImporter : public huelark::PaletteFileTask {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PaletteImporter(QObject *parent = nullptr);
    PaletteImporter(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent = nullptr);

    // Returns at once. Once the new palette is written, the notice
    // paletteImported names it and counts its colors, and imported() follows.
    // A file that cannot be read or holds no palette gives the notice
    // paletteImportFailed with the reason, a failed write the notice
    // paletteSaveFailed; importFailed() follows either, and nothing is added.
    // The notices show even when this object is gone by then.
    Q_INVOKABLE void importFile(const QUrl &file);

signals:
    void imported(int key, const QString &name, int colorCount);
    void importFailed(const QString &reason);

private:
};

} // namespace huelark
