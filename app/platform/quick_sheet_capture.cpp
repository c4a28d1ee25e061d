#include "platform/quick_sheet_capture.h"

#include "log/log_categories.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImage>
#include <QImageWriter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <memory>

namespace huelark {
namespace {

QByteArray encodedPng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    QImageWriter writer(&buffer, "PNG");
    // The PNG only travels to the PDF writer, which unpacks it again: fast
    // beats small here.
    writer.setCompression(1);
    if (!writer.write(image))
        return {};
    return png;
}

} // namespace

QuickSheetCapture::QuickSheetCapture(std::chrono::milliseconds grabTimeout, QObject *parent)
    : SheetCapture(parent)
    , m_grabTimeout(grabTimeout)
{ }

void QuickSheetCapture::capture(
    QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done)
{
    QTimer::singleShot(delay, this,
        [this, item = QPointer(item), pixelRatio, done = std::move(done)] { grab(item, pixelRatio, done); });
}

void QuickSheetCapture::grab(QQuickItem *item, qreal pixelRatio, Done done)
{
    if (!item || !item->window() || !item->window()->isVisible() || item->width() <= 0
        || item->height() <= 0) {
        qCWarning(lcPalette) << "Capture refused: the sheet is not laid out in a shown window";
        done({});
        return;
    }
    const QSize target(
        int(std::ceil(item->width() * pixelRatio)), int(std::ceil(item->height() * pixelRatio)));
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(target);
    if (!result) {
        done({});
        return;
    }
    // Whichever comes first, the image or the timeout, answers; the other
    // finds the answer given. The pending state holds the grab result until
    // it is ready (a grab the window drops is kept, not freed under it).
    struct Pending {
        Done done;
        QSharedPointer<QQuickItemGrabResult> result;
    };
    auto pending = std::make_shared<Pending>(Pending { std::move(done), result });
    auto *timeout = new QTimer(this);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this, [pending, timeout] {
        timeout->deleteLater();
        qCWarning(lcPalette) << "Capture failed: the window did not render the sheet in time";
        std::exchange(pending->done, nullptr)({});
    });
    timeout->start(m_grabTimeout);
    connect(result.data(), &QQuickItemGrabResult::ready, this, [this, pending, timeout = QPointer(timeout)] {
        const QImage image = std::exchange(pending->result, nullptr)->image();
        if (timeout)
            timeout->deleteLater();
        if (!pending->done)
            return;
        if (image.isNull()) {
            std::exchange(pending->done, nullptr)({});
            return;
        }
        auto *encoding = new QFutureWatcher<QByteArray>(this);
        connect(encoding, &QFutureWatcher<QByteArray>::finished, this, [encoding, pending] {
            encoding->deleteLater();
            std::exchange(pending->done, nullptr)(encoding->result());
        });
        encoding->setFuture(QtConcurrent::run(encodedPng, image));
    });
}

} // namespace huelark
