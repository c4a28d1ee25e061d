/*
 * Exports a saved palette to a file in an exchange or theme format chosen by name. exportPalette()
 * checks the request and copies the palette on the calling thread, then passes the copy to
 * writeFile() on the worker. The result returns to the notice queue's thread, which shows the
 * notice and signals the exporter if it still exists. Requests refused before the worker starts go
 * through fail(), which needs the library and so must come after isReady(). formatNamed() is the
 * one place where names become formats, so the file endings and the export accept the same names.
 */
#include "app/palettes/exchange/palette_exporter.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/notices/store_notices.h"
#include "app/palettes/palette_library.h"
#include "app/runtime/worker_executor.h"
#include "core/exchange/exchange_format.h"
#include "core/exchange/exchange_writer.h"
#include "core/exchange/theme_writer.h"
#include "core/exchange/token_name.h"
#include "core/models/palette_item.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QSaveFile>

#include <optional>
#include <variant>

namespace huelark {
namespace {

constexpr QLatin1StringView themePrefix("theme-");

using FileFormat = std::variant<ExchangeFormat, ThemeFormat>;

// The prefix decides which family is searched, so "css" and "theme-css" are different formats. An
// unknown name after the prefix is not tried as an exchange format.
std::optional<FileFormat> formatNamed(const QString &name)
{
    if (name.startsWith(themePrefix)) {
        if (const auto theme = themeFormatFromName(name.mid(themePrefix.size()).toStdString()))
            return *theme;
        return std::nullopt;
    }
    if (const auto format = exchangeFormatFromName(name.toStdString()))
        return *format;
    return std::nullopt;
}

// The file's bytes; throws when the palette cannot be written so.
std::string fileBytes(const FileFormat &format, const ExchangePalette &palette)
{
    if (const auto *exchange = std::get_if<ExchangeFormat>(&format))
        return writeExchangeFile(*exchange, palette);
    // formatsFor() lists theme formats just for schemes, but a caller can still ask for one with
    // another palette; that ends here as an export failure.
    const auto theme = themeSchemesOfPalette(palette);
    if (!theme)
        throw std::runtime_error("the palette is not a Material scheme");
    return writeTheme(std::get<ThemeFormat>(format), *theme);
}

// Empty when the file is in place, else why not.
QString writeFile(const FileFormat &format, const ExchangePalette &palette, const QString &path)
{
    std::string bytes;
    // All bytes are made before the file is opened, so a palette that cannot be converted leaves
    // the destination untouched.
    try {
        bytes = fileBytes(format, palette);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    // QSaveFile writes to a temporary file and replaces the destination in commit(). If opening,
    // writing or a full-length check fails, commit() is not reached and the old file stays.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit())
        return {};
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString();
}

} // namespace

PaletteExporter::PaletteExporter(QObject *parent)
    : PaletteFileTask(parent)
{ }

PaletteExporter::PaletteExporter(PaletteLibrary *library, WorkerExecutor *worker, QObject *parent)
    : PaletteFileTask(library, worker, parent)
{ }

QStringList PaletteExporter::formats()
{
    QStringList names;
    for (const ExchangeFormat format : allExchangeFormats)
        names.append(QString::fromLatin1(exchangeFormatName(format)));
    return names;
}

// A missing library, an unknown key or unreadable data is no error here: the list just ends after
// the exchange formats.
QStringList PaletteExporter::formatsFor(int paletteKey) const
{
    QStringList names = formats();
    // The sign is tested before the cast, as -1 would otherwise become key 4294967295.
    const auto item = library() && paletteKey >= 0 ? library()->itemAt(std::uint32_t(paletteKey)) : nullptr;
    if (!item)
        return names;
    try {
        // The palette is converted without a name, since just its data decides whether it is a
        // scheme.
        if (!themeSchemesOfPalette(exchangePaletteFromStored({}, item->paletteData())))
            return names;
    } catch (const std::exception &) {
        return names;
    }
    for (const ThemeFormat format : kThemeFormats)
        names.append(themePrefix + QLatin1String(themeFormatName(format)));
    return names;
}

QString PaletteExporter::fileSuffix(const QString &format)
{
    const auto known = formatNamed(format);
    if (!known)
        return {};
    if (const auto *theme = std::get_if<ThemeFormat>(&*known))
        return QString::fromLatin1(themeFileSuffix(*theme));
    return QString::fromLatin1(exchangeFileSuffix(std::get<ExchangeFormat>(*known)));
}

// An unknown format adds no ending, so the result is then the bare identifier.
QString PaletteExporter::suggestedFileName(const QString &paletteName, const QString &format)
{
    return QString::fromStdString(tokenName(paletteName.toStdString(), "palette")) + fileSuffix(format);
}

void PaletteExporter::exportPalette(
    int paletteKey, const QString &paletteName, const QString &format, const QUrl &destination)
{
    // Has to be first: fail() and the lines below use the library without testing it for null.
    if (!isReady("exporter"))
        return;
    const auto known = formatNamed(format);
    if (!known) {
        fail(QStringLiteral("no file format called \"%1\"").arg(format));
        return;
    }
    if (!destination.isLocalFile()) {
        fail(QStringLiteral("not a local file: %1").arg(destination.toDisplayString()));
        return;
    }
    // Filled here rather than on the worker, so the file work uses its own copy and never touches
    // the library. A palette edited after this point is exported as it was.
    ExchangePalette palette;
    try {
        const auto item = paletteKey >= 0 ? library()->itemAt(std::uint32_t(paletteKey)) : nullptr;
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
    NoticeQueue &notices = library()->notices();
    // The continuation has the queue as its context, so it is dropped if the queue is destroyed,
    // and the plain pointer to it is valid whenever it runs. The exporter may go sooner and is
    // therefore tested before each signal.
    worker()
        ->run(writeFile, *known, std::move(palette), path)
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

// Runs within exportPalette(), so exportFailed() reaches its listeners before that call returns,
// unlike a failure from the worker.
void PaletteExporter::fail(const QString &reason)
{
    noticeWriteFailed(library()->notices(), QT_TRID_NOOP("paletteExportFailed"), reason);
    emit exportFailed(reason);
}

} // namespace huelark
