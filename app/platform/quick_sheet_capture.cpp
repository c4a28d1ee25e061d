/*
 * Captures an item that may be taller than one texture by sliding it up inside its parent,
 * grabbing the parent strip by strip and copying the strips into one image. After the delay, start
 * checks the item and works out the strip height; grabStrip then grabs one strip, and its ready
 * handler asks for the next until all rows are in. A shared Job carries the state between these
 * callbacks. The parent is resized and the item moved along the way, and both are put back before
 * the caller is answered.
 */
#include "app/platform/quick_sheet_capture.h"

#include "app/log/log_categories.h"
#include "app/platform/opengl_facts.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace huelark {
namespace {

// Beyond this a strip costs memory without saving time.
constexpr int largestUsefulStrip = 8192;

} // namespace

struct QuickSheetCapture::Job {
    // Control returns to the event loop between strips, so the item or its parent may be deleted
    // meanwhile; these then read as null.
    QPointer<QQuickItem> item;
    QPointer<QQuickItem> frame;
    qreal pixelRatio = 1;
    // Emptied by the first answer, so an empty one marks the job as over.
    Done done;
    QSize size; // of the whole image, in pixels
    qreal stripUnits = 0; // a whole number of units where the ratio allows
    int stripPixels = 0;
    int nextRow = 0;
    QImage image;
    QSharedPointer<QQuickItemGrabResult> result;
};

QuickSheetCapture::QuickSheetCapture(
    std::chrono::milliseconds grabTimeout, int softwareStripPixels, QObject *parent)
    : SheetCapture(parent)
    , m_grabTimeout(grabTimeout)
    , m_softwareStripPixels(softwareStripPixels)
{ }

QuickSheetCapture::~QuickSheetCapture() = default;

void QuickSheetCapture::capture(
    QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done)
{
    // The item is held weakly during the delay: one deleted by then reaches start as null and is
    // answered with an empty image.
    QTimer::singleShot(delay, this,
        [this, item = QPointer(item), pixelRatio, done = std::move(done)] { start(item, pixelRatio, done); });
}

int QuickSheetCapture::stripPixels(QQuickWindow *window)
{
    const QSGRendererInterface::GraphicsApi api = window->rendererInterface()->graphicsApi();
    if (api == QSGRendererInterface::Software)
        return m_softwareStripPixels;
    if (api == QSGRendererInterface::OpenGL) {
        // Asking creates a whole OpenGL context, so the answer is kept. A failure is kept as 0 and
        // falls through to the software strip height.
        if (!m_gpuStripPixels) {
            const std::optional<OpenGlFacts> facts = askOpenGl();
            m_gpuStripPixels = facts ? facts->maxTextureSize : 0;
            qCInfo(lcPalette) << "Largest texture:" << *m_gpuStripPixels << "pixels";
        }
        if (*m_gpuStripPixels > 0)
            return std::min(*m_gpuStripPixels, largestUsefulStrip);
    }
    // Every GPU we run on has at least this.
    return m_softwareStripPixels;
}

void QuickSheetCapture::start(QQuickItem *item, qreal pixelRatio, Done done)
{
    QQuickItem *frame = item ? item->parentItem() : nullptr;
    if (!frame || !item->window() || !item->window()->isVisible() || item->width() <= 0
        || item->height() <= 0) {
        qCWarning(lcPalette) << "Capture refused: the sheet is not laid out in a shown window";
        done({});
        return;
    }
    auto job = std::make_shared<Job>();
    job->item = item;
    job->frame = frame;
    job->pixelRatio = pixelRatio;
    job->done = std::move(done);
    // Rounded up so a partly covered last pixel is kept: 1000.5 units at a ratio of 1.5 are
    // 1500.75, so 1501 pixels.
    job->size
        = QSize(int(std::ceil(item->width() * pixelRatio)), int(std::ceil(item->height() * pixelRatio)));
    // Strips start at whole units, so each is the sheet moved by whole
    // pixels and the seams match a rendering in one piece.
    job->stripUnits = std::max(1.0, std::floor(stripPixels(item->window()) / pixelRatio));
    // With 4096 pixels allowed and a ratio of 1.5, 4096 / 1.5 is floored to 2730 units, which
    // makes strips of 4095 pixels.
    job->stripPixels = int(std::lround(job->stripUnits * pixelRatio));
    item->setPosition({ 0, 0 });
    grabStrip(job);
}

void QuickSheetCapture::grabStrip(const std::shared_ptr<Job> &job)
{
    const auto finish = [job](const QImage &image) {
        if (job->frame && job->item) {
            job->item->setPosition({ 0, 0 });
            job->frame->setSize(job->item->size());
        }
        // The callback is taken out before it is called, so the job already counts as answered
        // while the callback runs.
        std::exchange(job->done, nullptr)(image);
    };
    if (!job->item || !job->frame || !job->item->window()) {
        finish({});
        return;
    }
    // Only the last strip can be shorter, so nextRow is a multiple of stripPixels here. An image
    // 10000 rows high in strips of 4095 takes strips 0, 1 and 2, with 4095, 4095 and 1810 rows.
    const int strip = job->nextRow / job->stripPixels;
    const int rows = std::min(job->stripPixels, job->size.height() - job->nextRow);
    job->item->setY(-strip * job->stripUnits);
    job->frame->setSize({ job->item->width(), rows / job->pixelRatio });
    job->result = job->frame->grabToImage(QSize(job->size.width(), rows));
    if (!job->result) {
        finish({});
        return;
    }
    // Whichever comes first, the image or the timeout, answers; the other
    // finds the answer given. The job holds the grab result until it is
    // ready (a grab the window drops is kept, not freed under it).
    auto *timeout = new QTimer(this);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this, [job, timeout, finish] {
        timeout->deleteLater();
        if (!job->done)
            return;
        qCWarning(lcPalette) << "Capture failed: the window did not render the sheet in time";
        job->nextRow = job->size.height();
        finish({});
    });
    timeout->start(m_grabTimeout);
    connect(job->result.data(), &QQuickItemGrabResult::ready, this,
        [this, job, rows, timeout = QPointer(timeout), finish] {
            if (timeout)
                timeout->deleteLater();
            // The job holds the grab result, and the result's connection holds the job. Taking the
            // result out before the first return ends that cycle even if the timeout has already
            // answered.
            QImage strip = std::exchange(job->result, nullptr)->image();
            if (!job->done)
                return;
            // A grab that failed gives a null image, whose size of 0 by 0 is caught here as well.
            if (strip.size() != QSize(job->size.width(), rows)) {
                qCWarning(lcPalette) << "Capture failed: a strip came back as" << strip.size();
                finish({});
                return;
            }
            // A sheet that fits in one strip is handed over as it is, without a second image or a
            // copy.
            if (rows == job->size.height()) {
                finish(strip);
                return;
            }
            if (job->image.isNull()) {
                // Made only now because the pixel format is known from the first strip; later
                // strips are converted to it.
                job->image = QImage(job->size, strip.format());
                if (job->image.isNull()) {
                    qCWarning(lcPalette) << "Capture failed: no memory for" << job->size;
                    finish({});
                    return;
                }
            }
            if (strip.format() != job->image.format())
                strip.convertTo(job->image.format());
            // The images have the same width and format but may pad their lines differently, so
            // rows are copied one at a time, and the shorter line length still covers all the
            // pixels.
            const qsizetype line = std::min(job->image.bytesPerLine(), strip.bytesPerLine());
            for (int y = 0; y < rows; ++y)
                std::memcpy(job->image.scanLine(job->nextRow + y), strip.constScanLine(y), std::size_t(line));
            job->nextRow += rows;
            if (job->nextRow < job->size.height())
                grabStrip(job);
            else
                finish(std::exchange(job->image, {}));
        });
}

} // namespace huelark
