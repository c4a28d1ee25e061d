/*
 * Renders a Quick item to an image after a delay and hands the image, or an empty one on failure,
 * to the caller's callback. capture() only starts a timer, so the callback does not run before it
 * returns; grab() then checks the item and starts the asynchronous grab. The grab's ready signal
 * and a timeout timer share one pending state, whose callback is taken out by the first to fire.
 */
#include "platform/quick_sheet_capture.h"

#include "log/log_categories.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

#include <cmath>
#include <memory>

namespace huelark {
QuickSheetCapture::QuickSheetCapture(std::chrono::milliseconds grabTimeout, QObject *parent)
    : SheetCapture(parent)
    , m_grabTimeout(grabTimeout)
{ }

void QuickSheetCapture::capture(
    QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done)
{
    // The item may be destroyed during the delay; the QPointer then yields null and grab() answers
    // with an empty image. If this object goes first, the timer does not fire and the callback is
    // dropped.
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
    // Rounds up so a fractional size loses no edge: 100.5 wide at ratio 1.5 is 150.75, so 151
    // pixels.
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
    connect(result.data(), &QQuickItemGrabResult::ready, this, [pending, timeout = QPointer(timeout)] {
        // Taking the result out breaks a reference circle: the result's connection holds the
        // pending state, which holds the result.
        const QImage image = std::exchange(pending->result, nullptr)->image();
        if (timeout)
            timeout->deleteLater();
        if (pending->done)
            std::exchange(pending->done, nullptr)(image);
    });
}

} // namespace huelark
