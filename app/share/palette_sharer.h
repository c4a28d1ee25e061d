#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QQuickItem;

namespace huelark {

class SharingServices;

// Shares a palette sheet as a one-page PDF (one sharer per detail screen):
// after a short delay, so the frame that opened the progress dialog is out,
// the sheet is captured at three pixels per unit; the worker executor wraps the
// image in a PDF and writes it to palette.pdf in the private share folder; the
// file and the message then go to the share service. The window keeps
// running throughout. Any failure becomes the notice "sharingError <reason>".
class PaletteSharer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("share/sharing_services.h")
    Q_PROPERTY(
        huelark::SharingServices *services READ services WRITE setServices NOTIFY servicesChanged REQUIRED)
    // From share() until the PDF is written or the flow failed; the screen
    // shows its progress dialog meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    static constexpr std::chrono::milliseconds captureDelay { 20 };
    static constexpr qreal pixelRatio = 3.0;
    static constexpr const char *fileName = "palette.pdf";

    explicit PaletteSharer(QObject *parent = nullptr);
    explicit PaletteSharer(SharingServices *services, QObject *parent = nullptr);

    SharingServices *services() const { return m_services; }
    void setServices(SharingServices *services);
    bool busy() const { return m_busy; }

    // Ignored while busy.
    Q_INVOKABLE void share(QQuickItem *sheet, const QString &message);

signals:
    void servicesChanged();
    void busyChanged();
    // The PDF is written and was handed to the share service.
    void handedOver(const QString &path);
    // The share service is done with it.
    void finished();
    // After the notice `noticeText` was raised.
    void failed(const QString &noticeText);

private:
    void writePdf(const QImage &image, const QString &message);
    void handOver(const QString &path, const QString &message);
    void fail(const QString &reason);
    void setBusy(bool busy);

    QPointer<SharingServices> m_services;
    bool m_busy = false;
    QElapsedTimer m_sinceShare; // for the log: how long the user waited
    QMetaObject::Connection m_shareFinished;
    QMetaObject::Connection m_shareFailed;
};

} // namespace huelark
