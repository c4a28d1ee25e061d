#pragma once

#include "app/palettes/exchange/palette_file_task.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace huelark {

// Writes a saved palette to a file another program reads (CSS, SCSS,
// Tailwind, design tokens, GIMP, Adobe Swatch Exchange). Formats are named
// as huelark-cli names them ("css", "scss", "tailwind", "tokens", "gpl",
// "ase"), theme formats by "theme-" and huelark-cli's theme format name.
// The file is written on the worker executor, all or nothing: a failed
// export leaves what was at the destination as it was.
// The base is named in full for the QML type registrar.
class PaletteExporter : public huelark::PaletteFileTask {
    Q_OBJECT
    QML_ELEMENT
    // Every format, in the order the screens list them.
    Q_PROPERTY(QStringList formats READ formats CONSTANT FINAL)

public:
    explicit PaletteExporter(QObject *parent = nullptr);
    PaletteExporter(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent = nullptr);

    static QStringList formats();
    // The formats of the palette under paletteKey: every format, and for a
    // scheme saved from the generator the theme formats after them
    // ("theme-android", "theme-compose", "theme-flutter", "theme-css",
    // "theme-tokens").
    Q_INVOKABLE QStringList formatsFor(int paletteKey) const;
    // The file name ending of a format with its dot (".tokens.json"); empty
    // for a name that is not a format.
    Q_INVOKABLE static QString fileSuffix(const QString &format);
    // The palette's identifier form and the format's ending: "my-blues.gpl".
    Q_INVOKABLE static QString suggestedFileName(const QString &paletteName, const QString &format);

    // Writes the palette under `paletteKey` as `format` to the local file
    // `destination`, calling it `paletteName` inside the file. Returns at once;
    // the notice paletteExported and exported() follow once the file is in
    // place (the notice even when this object is gone by then). A palette
    // that cannot be read, an unknown format, a destination that is not a
    // local file or a failed write give the notice paletteExportFailed and
    // exportFailed() instead.
    Q_INVOKABLE void exportPalette(
        int paletteKey, const QString &paletteName, const QString &format, const QUrl &destination);

signals:
    void exported(const QString &path);
    void exportFailed(const QString &reason);

private:
    void fail(const QString &reason);
};

} // namespace huelark
