#pragma once

#include <QImage>
#include <QObject>

#include <chrono>
#include <functional>

class QQuickItem;

namespace huelark {

// Renders an item of a shown window into an image, the way it looks on
// screen, for sharing. The program uses QuickSheetCapture; tests a fake.
class SheetCapture : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const QImage &image)>;

    using QObject::QObject;

    // After `delay`, renders `item` at `pixelRatio` pixels per logical unit
    // (each side rounded up) and calls `done` once on this object's thread
    // with the image, or with a null image when the item is gone, not laid
    // out (no size, no shown window) or the rendering failed.
    //
    // `item` sits at the top left of its parent, a frame that shows nothing
    // else and does not lay it out: an image taller than one rendering may
    // be is taken in strips, by sizing the frame to a strip and moving the
    // item up in it. The frame ends at the item's size, the item at 0, 0.
    virtual void capture(QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done) = 0;
};

} // namespace huelark
