#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace huelark {

class ImageSeedFinder;

// Paints the preview of an ImageSeedFinder (an image held in memory),
// fitted into the item and centred, keeping its proportions; nothing while
// there is none. An Image element would read the file again, past the
// checks.
class ImagePreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/image_seed_finder.h")
    Q_PROPERTY(huelark::ImageSeedFinder *finder READ finder WRITE setFinder NOTIFY finderChanged)

public:
    explicit ImagePreview(QQuickItem *parent = nullptr);

    ImageSeedFinder *finder() const { return m_finder; }
    void setFinder(ImageSeedFinder *finder);

    void paint(QPainter *painter) override;

signals:
    void finderChanged();

private:
    QPointer<ImageSeedFinder> m_finder;
    QMetaObject::Connection m_resultConnection;
};

} // namespace huelark
