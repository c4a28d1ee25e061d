/*
 * Turns a sheet on screen into a PDF and passes it to the share service, one asynchronous step
 * after another. share() starts the capture, whose callback leads to writePdf(); the worker's
 * result then leads to handOver(). A failure at any of these steps goes to fail(), which raises
 * the notice. The busy flag covers capture and writing but not the time the share UI is open.
 */
#include "share/palette_sharer.h"

#include "log/log_categories.h"
#include "notices/notice_queue.h"
#include "platform/pdf_writer.h"
#include "platform/share_service.h"
#include "platform/sheet_capture.h"
#include "runtime/worker_executor.h"
#include "share/private_share_file.h"
#include "share/sharing_services.h"

#include <QFutureWatcher>
#include <QQuickItem>

namespace huelark {
namespace {

// What the worker gives back: the file's path, or why there is none.
struct Written {
    QString path;
    QString error;
};

// Runs on the worker thread, so it touches no sharer state. A standard exception comes back as an
// error text with an empty path, which is what writePdf() checks for.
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

PaletteSharer::PaletteSharer(SharingServices *services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{ }

void PaletteSharer::setServices(SharingServices *services)
{
    if (services == m_services)
        return;
    m_services = services;
    emit servicesChanged();
}

void PaletteSharer::share(QQuickItem *sheet, const QString &message)
{
    if (m_busy) {
        qCInfo(lcPalette) << "A share is already under way";
        return;
    }
    if (!m_services) {
        qCWarning(lcPalette) << "The sharer has no services to share with";
        return;
    }
    setBusy(true);
    m_sinceShare.start();
    // The capture answers later and may outlast this sharer, so the callback holds a QPointer and
    // does nothing once the sharer is gone.
    m_services->capture().capture(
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
    auto *watcher = new QFutureWatcher<Written>(this);
    connect(watcher, &QFutureWatcher<Written>::finished, this, [this, watcher, message] {
        watcher->deleteLater();
        const Written written = watcher->result();
        if (written.path.isEmpty())
            fail(written.error);
        else
            handOver(written.path, message);
    });
    // The worker gets its own shared pointer to the writer, which keeps it alive until the PDF is
    // done.
    watcher->setFuture(m_services->worker().run(writtenPdf, m_services->pdfWriter(), image));
}

void PaletteSharer::handOver(const QString &path, const QString &message)
{
    qCInfo(lcPalette).noquote() << "PDF written in" << m_sinceShare.elapsed() << "ms:" << path;
    // Cleared before the share service is called, so the progress state has ended when the share
    // UI opens.
    setBusy(false);
    ShareService &service = m_services->shareService();
    // Either outcome drops both connections, so signals the service emits for a later share are
    // not taken for this one.
    const auto endShare = [this] {
        disconnect(m_shareFinished);
        disconnect(m_shareFailed);
    };
    // Connected before service.share() below, so an outcome emitted from inside that call is not
    // missed.
    m_shareFinished = connect(&service, &ShareService::finished, this, [this, endShare] {
        endShare();
        emit finished();
    });
    m_shareFailed = connect(&service, &ShareService::failed, this, [this, endShare](const QString &reason) {
        endShare();
        fail(reason);
    });
    emit handedOver(path);
    service.share(path, message);
}

void PaletteSharer::fail(const QString &reason)
{
    qCWarning(lcPalette).noquote() << "Sharing failed:" << reason;
    const QString text = qtTrId("sharingError") + QLatin1Char(' ') + reason;
    m_services->notices().showLong(text);
    // Cleared before failed() is emitted, so a handler may call share() again at once. After a
    // failure reported by the share service the flag is already false and busyChanged stays
    // silent.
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
