/*
 * Carries one share through its stages: share() asks for the capture, writePdf() moves the
 * encoding and file writing to a worker thread, and handOver() passes the path to the share
 * service. An error at any stage ends in fail(), which raises the notice. The busy flag admits one
 * share at a time up to the hand-over and is changed only through setBusy().
 */
#include "share/palette_sharer.h"

#include "log/log_categories.h"
#include "notices/notice_queue.h"
#include "platform/pdf_writer.h"
#include "platform/share_service.h"
#include "platform/sheet_capture.h"
#include "share/private_share_file.h"
#include "startup/app_services.h"

#include <QFutureWatcher>
#include <QQuickItem>
#include <QtConcurrent/QtConcurrentRun>

namespace huelark {
namespace {

// What the worker gives back: the file's path, or why there is none.
struct Written {
    QString path;
    QString error;
};

// Runs on a worker thread and touches no PaletteSharer object. Exceptions are turned into text
// here, so the finished handler tells the outcomes apart by whether the path is empty.
Written writtenPdf(const std::shared_ptr<const PdfWriter> &writer, const QImage &image)
{
    try {
        const QByteArray pdf = writer->onePagePdf(image);
        return {
            writePrivateShareFile(privateShareFolder(), QString::fromLatin1(PaletteSharer::fileName), pdf), {}
        };
    } catch (const std::exception &error) {
        return { {}, QString::fromStdString(error.what()) };
    }
}

} // namespace

PaletteSharer::PaletteSharer(QObject *parent)
    : QObject(parent)
{ }

void PaletteSharer::share(QQuickItem *sheet, const QString &message)
{
    if (m_busy) {
        qCInfo(lcPalette) << "A share is already under way";
        return;
    }
    setBusy(true);
    m_sinceShare.start();
    // The sharer may be destroyed during the delay, so the callback holds a QPointer and does
    // nothing once that is null.
    AppServices::current().sheetCapture().capture(
        sheet, pixelRatio, captureDelay, [self = QPointer(this), message](const QImage &image) {
            if (!self)
                return;
            if (image.isNull())
                self->fail(QStringLiteral("Exception: ") + qtTrId("screenshotFailed"));
            else
                self->writePdf(image, message);
        });
}

void PaletteSharer::writePdf(const QImage &image, const QString &message)
{
    // A child of the sharer: if the sharer goes first, the watcher goes with it and the result is
    // dropped, while the worker finishes on its own copies.
    auto *watcher = new QFutureWatcher<Written>(this);
    connect(watcher, &QFutureWatcher<Written>::finished, this, [this, watcher, message] {
        // Deferred, because this runs inside the watcher's own signal and its result is still read
        // below.
        watcher->deleteLater();
        const Written written = watcher->result();
        if (written.path.isEmpty())
            fail(written.error);
        else
            handOver(written.path, message);
    });
    // Set after the connection, so finished cannot be missed. The shared pointer to the writer is
    // copied into the task and keeps it alive there.
    watcher->setFuture(QtConcurrent::run(writtenPdf, AppServices::current().pdfWriter(), image));
}

void PaletteSharer::handOver(const QString &path, const QString &message)
{
    qCInfo(lcPalette).noquote() << "PDF written in" << m_sinceShare.elapsed() << "ms:" << path;
    setBusy(false);
    ShareService &service = AppServices::current().shareService();
    // The service is shared by the whole process, so both connections serve this one share and are
    // dropped at its first outcome.
    const auto endShare = [this] {
        disconnect(m_shareFinished);
        disconnect(m_shareFailed);
    };
    m_shareFinished = connect(&service, &ShareService::finished, this, [this, endShare] {
        endShare();
        emit finished();
    });
    m_shareFailed = connect(&service, &ShareService::failed, this, [this, endShare](const QString &reason) {
        endShare();
        fail(reason);
    });
    // Both connections exist by now, so an outcome the service reports from within share() is
    // still received.
    emit handedOver(path);
    service.share(path, message);
}

void PaletteSharer::fail(const QString &reason)
{
    qCWarning(lcPalette).noquote() << "Sharing failed:" << reason;
    const QString text = qtTrId("sharingError") + QLatin1Char(' ') + reason;
    NoticeQueue::Notice notice;
    notice.text = text;
    notice.durationMs = NoticeQueue::pathDuration;
    AppServices::current().notices().show(std::move(notice));
    setBusy(false);
    emit failed(text);
}

void PaletteSharer::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace huelark
