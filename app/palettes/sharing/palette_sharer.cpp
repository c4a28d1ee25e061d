#include "app/palettes/sharing/palette_sharer.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/palettes/sharing/private_share_file.h"
#include "app/palettes/sharing/shared_pdf.h"
#include "app/palettes/sharing/sharing_services.h"
#include "app/platform/pdf_writer.h"
#include "app/platform/share_service.h"
#include "app/platform/sheet_capture.h"
#include "app/runtime/freed_memory.h"
#include "app/runtime/worker_executor.h"
#include "core/exchange/token_name.h"

#include <QFutureWatcher>
#include <QQuickItem>
#include <QQuickWindow>

namespace huelark {

// What the worker's steps share; only the step running touches it. The PDF
// is dropped inside a step, so its file is gone when that step ends.
struct PaletteSharer::Job {
    std::unique_ptr<SharedPdf> pdf;
    bool failed = false;
    QString path;
    int pages = 0;
};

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

PaletteSharer::~PaletteSharer()
{
    dropPdf();
}

void PaletteSharer::share(QQuickItem *sheet, const QString &message, const QString &paletteName)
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
    m_sheet = sheet;
    m_message = message;
    m_copyName
        = QString::fromStdString(tokenName(paletteName.toStdString(), "palette")) + QStringLiteral(".pdf");
    m_job = std::make_shared<Job>();
    m_pagesWriting = 0;
    m_captureWaiting = false;
    runStep([writer = m_services->pdfWriter()](Job &job) {
        job.pdf = std::make_unique<SharedPdf>(
            *writer, privateShareFolder(), QString::fromLatin1(PaletteSharer::fileName));
    });
    capturePage(captureDelay);
}

void PaletteSharer::runStep(Step step, std::function<void(const QString &error)> then)
{
    const std::shared_ptr<Job> job = m_job;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, job, then = std::move(then)] {
        watcher->deleteLater();
        const QString error = watcher->result();
        if (m_job != job)
            return;
        if (!error.isEmpty())
            fail(error);
        else if (then)
            then(error);
    });
    // The worker runs jobs one at a time in the order given, so a share's
    // first step comes after the last of the share before.
    watcher->setFuture(m_services->worker().run([job, step = std::move(step)] {
        if (job->failed)
            return QString();
        try {
            step(*job);
            return QString();
        } catch (const std::exception &failure) {
            job->failed = true;
            job->pdf.reset();
            return QString::fromStdString(failure.what());
        }
    }));
}

void PaletteSharer::capturePage(std::chrono::milliseconds delay)
{
    // Lets the scene graph drop what the last page's grabs cached.
    if (m_sheet && m_sheet->window())
        m_sheet->window()->releaseResources();
    // The last page's strips, textures and copies are freed but, with
    // OpenGL, kept by the heap: without this the process grows by about a
    // strip a page.
    releaseFreedMemory();
    bool more = false;
    if (!m_sheet || !QMetaObject::invokeMethod(m_sheet, "nextPage", Q_RETURN_ARG(bool, more))) {
        fail(QStringLiteral("Exception: ") + qtTrId("screenshotFailed"));
        return;
    }
    if (!more) {
        finishPdf();
        return;
    }
    auto *page = m_sheet->property("page").value<QQuickItem *>();
    m_services->capture().capture(
        page, pixelRatio, delay, [self = QPointer(this), job = m_job](const QImage &image) {
            if (!self || self->m_job != job)
                return;
            if (image.isNull())
                self->fail(QStringLiteral("Exception: ") + qtTrId("screenshotFailed"));
            else
                self->addPage(image);
        });
}

// The next page is captured while this one is written, unless one is
// written already: memory holds two pages at most.
void PaletteSharer::addPage(const QImage &image)
{
    ++m_pagesWriting;
    runStep(
        [image](Job &job) {
            job.pdf->addPage(image);
            ++job.pages;
        },
        [this](const QString &) {
            --m_pagesWriting;
            if (std::exchange(m_captureWaiting, false))
                capturePage(std::chrono::milliseconds(0));
        });
    if (m_pagesWriting < 2)
        capturePage(std::chrono::milliseconds(0));
    else
        m_captureWaiting = true;
}

void PaletteSharer::finishPdf()
{
    const std::shared_ptr<Job> job = m_job;
    runStep(
        [](Job &job) {
            job.path = job.pdf->finish();
            job.pdf.reset();
        },
        [this, job](const QString &) {
            qCInfo(lcPalette).noquote() << "PDF of" << job->pages << "pages written in"
                                        << m_sinceShare.elapsed() << "ms:" << job->path;
            m_job.reset();
            handOver(job->path);
        });
}

void PaletteSharer::handOver(const QString &path)
{
    setBusy(false);
    ShareService &service = m_services->shareService();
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
    emit handedOver(path);
    service.share(path, m_message, m_copyName);
}

void PaletteSharer::fail(const QString &reason)
{
    qCWarning(lcPalette).noquote() << "Sharing failed:" << reason;
    dropPdf();
    const QString text = qtTrId("sharingError") + QLatin1Char(' ') + reason;
    m_services->notices().showLong(text);
    setBusy(false);
    emit failed(text);
}

// A PDF still being written is dropped after the worker's steps before,
// and its file with it.
void PaletteSharer::dropPdf()
{
    if (!m_job)
        return;
    runStep([](Job &job) { job.pdf.reset(); });
    m_job.reset();
}

void PaletteSharer::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace huelark
