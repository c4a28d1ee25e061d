/*
 * Imports one palette file in three stages: the file is read and parsed on the worker, the outcome
 * is handled in the notice queue's thread, and the library saves the palette and calls back with
 * its key. Errors on the worker travel back as values in ReadPalette, since translated texts are
 * made only after the return. Guarded pointers let the importer go away midway: the notices still
 * show, and only its signals are dropped.
 */
#include "app/palettes/exchange/palette_importer.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/palettes/palette_library.h"
#include "app/runtime/worker_executor.h"
#include "core/exchange/exchange_reader.h"
#include "core/io/bounded_file.h"
#include "core/text/display_controls.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>

#include <cstring>
#include <optional>

namespace huelark {
namespace {

// What the worker gives back: a palette, or why there is none.
struct ReadPalette {
    ExchangePalette palette;
    QString error;
    // Translated on the UI thread, where the language is current.
    std::optional<InputFileError> fileError;
};

// What a file without a name of its own calls its palette: its name without
// the ending ("brand" for brand.gpl and brand.tokens.json).
QString fallbackName(const QString &path)
{
    // completeBaseName() cuts only the last ending: brand.tokens.json becomes brand.tokens, and
    // the chop below leaves brand. A name such as brand.v2.gpl keeps its inner dot and gives
    // brand.v2.
    QString name = QFileInfo(path).completeBaseName();
    if (name.endsWith(QLatin1String(".tokens")))
        name.chop(int(qstrlen(".tokens")));
    return name;
}

// Why a file was not read, as the notice says it.
QString inputFileReason(const InputFileError &error)
{
    switch (error.kind()) {
    case InputFileError::Kind::TooLarge:
        return qtTrId("importFileTooLarge").arg(maxImportBytes / (1024 * 1024));
    case InputFileError::Kind::NotRegularFile:
        return qtTrId("importNotRegularFile");
    case InputFileError::Kind::Unreadable:
        // No message of its own: the system's text for the error code is used below.
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error.code()));
}

ReadPalette readPaletteFile(const QString &path)
{
    // An exception is turned into a value here, so the handler can tell the cases apart: fileError
    // first, then error, and a palette only if neither is set.
    try {
        const std::string bytes
            = readBoundedRegularFile(QFile::encodeName(path).toStdString(), maxImportBytes, FollowLinks::Yes);
        return { readExchangeFile(bytes, withDisplayControlsReplaced(fallbackName(path).toStdString())), {},
            std::nullopt };
    } catch (const InputFileError &error) {
        return { {}, {}, error };
    } catch (const std::exception &error) {
        return { {}, QString::fromUtf8(error.what()), std::nullopt };
    }
}

} // namespace

PaletteImporter::PaletteImporter(QObject *parent)
    : PaletteFileTask(parent)
{ }

PaletteImporter::PaletteImporter(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent)
    : PaletteFileTask(library, worker, parent)
{ }

void PaletteImporter::importFile(const QUrl &file)
{
    if (!isReady("importer"))
        return;
    NoticeQueue &notices = library()->notices();
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    // A URL without a file name, such as one ending in a slash, is shown whole.
    const QString fileName = file.fileName().isEmpty() ? file.toDisplayString() : file.fileName();
    const auto fail = [self = QPointer(this), &notices, fileName](const QString &reason) {
        qCWarning(lcPalette).noquote() << "Import of" << fileName << "failed:" << reason;
        notices.showLong(qtTrId("paletteImportFailed").arg(fileName, reason));
        if (self)
            emit self->importFailed(reason);
    };
    if (path.isEmpty()) {
        fail(QStringLiteral("not a local file: %1").arg(file.toDisplayString()));
        return;
    }
    // The notices belong to the notice queue, which outlives this screen.
    worker()
        ->run(readPaletteFile, path)
        .then(&notices,
            [self = QPointer(this), library = QPointer(library()), &notices, fail](const ReadPalette &read) {
                // The notice queue is the context of then(), so this runs in its thread rather
                // than on the worker, whether or not the importer still exists.
                if (read.fileError) {
                    fail(inputFileReason(*read.fileError));
                    return;
                }
                if (!read.error.isEmpty()) {
                    fail(read.error);
                    return;
                }
                // Copied out of the result, since the save callbacks use them after this handler
                // may have returned.
                const QString name = QString::fromStdString(read.palette.name);
                const int count = int(read.palette.colors.size());
                if (!library)
                    return;
                library->save(
                    name, entriesFromExchangePalette(read.palette),
                    [self, notices = QPointer(&notices), name, count](int key) {
                        qCInfo(lcPalette).noquote() << "Imported" << name << "with" << count << "colors";
                        if (notices)
                            notices->show(qtTrId("paletteImported", count).arg(name));
                        if (self)
                            emit self->imported(key, name, count);
                    },
                    [self](const QString &reason) {
                        // Only the signal: fail() is not used here, so this callback shows no
                        // import notice of its own.
                        if (self)
                            emit self->importFailed(reason);
                    });
            });
}

} // namespace huelark
