#include "app/palettes/exchange/palette_exporter.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/notices/store_notices.h"
#include "app/palettes/palette_library.h"
#include "app/runtime/worker_executor.h"
#include "core/exchange/exchange_format.h"
#include "core/exchange/exchange_writer.h"
#include "core/exchange/token_name.h"
#include "core/models/palette_item.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QSaveFile>

#include <optional>

namespace huelark {
namespace {

std::optional<ExchangeFormat> formatNamed(const QString &name)
{
    return exchangeFormatFromName(name.toStdString());
}

// Empty when the file is in place, else why not.
QString writeFile(ExchangeFormat format, const ExchangePalette &palette, const QString &path)
{
    std::string bytes;
    try {
        bytes = writeExchangeFile(format, palette);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit())
        return {};
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString();
}

} // namespace

PaletteExporter::PaletteExporter(QObject *parent)
    : QObject(parent)
{ }

PaletteExporter::PaletteExporter(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent)
    : QObject(parent)
    , m_library(library)
    , m_worker(worker)
{ }

void PaletteExporter::setLibrary(PaletteLibrary *library)
{
    if (library == m_library)
        return;
    m_library = library;
    emit libraryChanged();
}

void PaletteExporter::setWorker(WorkerExecutor *worker)
{
    if (worker == m_worker)
        return;
    m_worker = worker;
    emit workerChanged();
}

QStringList PaletteExporter::formats()
{
    QStringList names;
    for (const ExchangeFormat format : allExchangeFormats)
        names.append(QString::fromLatin1(exchangeFormatName(format)));
    return names;
}

QString PaletteExporter::fileSuffix(const QString &format)
{
    const auto known = formatNamed(format);
    return known ? QString::fromLatin1(exchangeFileSuffix(*known)) : QString();
}

QString PaletteExporter::suggestedFileName(const QString &paletteName, const QString &format)
{
    return QString::fromStdString(tokenName(paletteName.toStdString(), "palette")) + fileSuffix(format);
}

void PaletteExporter::exportPalette(
    int paletteKey, const QString &paletteName, const QString &format, const QUrl &destination)
{
    if (!m_library || !m_worker) {
        qCWarning(lcPalette) << "The exporter has no library or worker";
        return;
    }
    const auto known = formatNamed(format);
    if (!known) {
        fail(QStringLiteral("no file format called \"%1\"").arg(format));
        return;
    }
    if (!destination.isLocalFile()) {
        fail(QStringLiteral("not a local file: %1").arg(destination.toDisplayString()));
        return;
    }
    ExchangePalette palette;
    try {
        const auto item = paletteKey >= 0 ? m_library->itemAt(std::uint32_t(paletteKey)) : nullptr;
        if (!item) {
            fail(QStringLiteral("no palette under key %1").arg(paletteKey));
            return;
        }
        palette = exchangePaletteFromStored(paletteName.toStdString(), item->paletteData());
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        return;
    }

    const QString path = destination.toLocalFile();
    // The notice belongs to the notice queue, which outlives this screen.
    NoticeQueue &notices = m_library->notices();
    m_worker->run(writeFile, *known, std::move(palette), path)
        .then(&notices, [self = QPointer(this), notices = &notices, path](const QString &error) {
            if (!error.isEmpty()) {
                noticeWriteFailed(*notices, QT_TRID_NOOP("paletteExportFailed"), error);
                if (self)
                    emit self->exportFailed(error);
                return;
            }
            qCInfo(lcPalette).noquote() << "Palette exported to" << path;
            notices->show(qtTrId("paletteExported").arg(QFileInfo(path).fileName()));
            if (self)
                emit self->exported(path);
        });
}

void PaletteExporter::fail(const QString &reason)
{
    noticeWriteFailed(m_library->notices(), QT_TRID_NOOP("paletteExportFailed"), reason);
    emit exportFailed(reason);
}

} // namespace huelark
