#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

class QImage;
class QQuickItem;

namespace huelark {

class SharingServices;

// Shares a palette sheet as a PDF (one sharer per detail screen). The sheet
// is taken page by page: it lays out its next page, which is captured at
// three pixels per unit and handed to a worker thread that adds it to the
// PDF being written into palette.pdf in the private share folder. While the
// worker writes one page the next is captured, never more, so memory holds
// two pages whatever the palette's length. The first capture waits a
// moment, so the frame that opened the progress dialog is out. The file and
// the message then go to the share service; a share that fails removes what
// it wrote. The window keeps running throughout. Any failure becomes the
// notice "sharingError <reason>".
class PaletteSharer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/sharing/sharing_services.h")
    Q_MOC_INCLUDE(<QQuickItem>)
    Q_PROPERTY(
        huelark::SharingServices *services READ services WRITE setServices NOTIFY servicesChanged REQUIRED)
    // From share() until the PDF is written or the flow failed; the screen
    // shows its progress dialog meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(qreal maxPageHeight READ maxPageHeightUnits CONSTANT)

public:
    static constexpr std::chrono::milliseconds captureDelay { 20 };
    static constexpr qreal pixelRatio = 3.0;
    // PDF readers refuse pages over 14,400 pt; a pixel is a point.
    static constexpr qreal maxPageHeight = 14400 / pixelRatio;
    static constexpr const char *fileName = "palette.pdf";

    explicit PaletteSharer(QObject *parent = nullptr);
    explicit PaletteSharer(SharingServices *services, QObject *parent = nullptr);
    ~PaletteSharer() override;

    SharingServices *services() const { return m_services; }
    void setServices(SharingServices *services);
    bool busy() const { return m_busy; }
    qreal maxPageHeightUnits() const { return maxPageHeight; }

    // `sheet` has a method nextPage(): bool, which lays out the sheet's next page,
    // at most maxPageHeight units tall, in its item `page` and returns true,
    // or returns false after the last; `page` sits in `sheet` as the capture
    // needs it (SheetCapture). Ignored while busy.
    // A copy the user saves is offered under the palette's name made safe
    // for a file ("palette.pdf" for none).
    Q_INVOKABLE void share(QQuickItem *sheet, const QString &message, const QString &paletteName = QString());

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
    struct Job;
    using Step = std::function<void(Job &job)>;

    // Runs `step` on the worker after the steps before it, unless one of this
    // share's failed; a failure drops the PDF, and with it the file. `then`
    // gets the error text, empty when all went well, on this thread.
    void runStep(Step step, std::function<void(const QString &error)> then = nullptr);
    void capturePage(std::chrono::milliseconds delay);
    void addPage(const QImage &image);
    void finishPdf();
    void handOver(const QString &path);
    void fail(const QString &reason);
    void dropPdf();
    void setBusy(bool busy);

    QPointer<SharingServices> m_services;
    bool m_busy = false;
    QPointer<QQuickItem> m_sheet;
    QString m_message;
    QString m_copyName;
    std::shared_ptr<Job> m_job;
    // Pages handed to the worker and not yet written.
    int m_pagesWriting = 0;
    // A page is to be captured as soon as fewer are being written.
    bool m_captureWaiting = false;
    QElapsedTimer m_sinceShare; // for the log: how long the user waited
    QMetaObject::Connection m_shareFinished;
    QMetaObject::Connection m_shareFailed;
};

} // namespace huelark
