/*
 * Draws a finder's in-memory preview and repaints whenever its result changes; the finder is held
 * by a guarded pointer, so once it is destroyed nothing is drawn.
 */
#include "app/palettes/image_preview.h"

#include "app/palettes/image_seed_finder.h"
#include "app/runtime/worker_executor.h"

#include <QPainter>

namespace huelark {

ImagePreview::ImagePreview(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{ }

void ImagePreview::setFinder(ImageSeedFinder *finder)
{
    if (finder == m_finder)
        return;
    // Otherwise the former finder would still trigger repaints.
    disconnect(m_resultConnection);
    m_finder = finder;
    if (finder)
        m_resultConnection = connect(finder, &ImageSeedFinder::resultChanged, this, [this] { update(); });
    emit finderChanged();
    update();
}

void ImagePreview::paint(QPainter *painter)
{
    if (!m_finder || m_finder->preview().isNull())
        return;
    const QImage image = m_finder->preview();
    // A 400 x 200 image in a 300 x 300 item is fitted to 300 x 150 and drawn from y = 75.
    const QSizeF fitted = QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
}

} // namespace huelark
