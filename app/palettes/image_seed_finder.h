#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace huelark {

class WorkerExecutor;

// The theme seeds of an image file, for the generator's "From image…": the
// file is decoded (image/image_pixels.h, the untrusted-file rule) and
// quantized on the worker executor, reporting its progress, so a large
// photo never stalls the window. Opening another file while one is being
// read lets the first finish unseen.
class ImageSeedFinder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/runtime/worker_executor.h")
    Q_PROPERTY(huelark::WorkerExecutor *worker READ worker WRITE setWorker NOTIFY workerChanged REQUIRED)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // 0..1 while busy.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // The file's name as the user knows it.
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    // Once read: its seeds (QColor, best first, one to four) and preview()
    // the image scaled to fit previewSize; otherwise empty, and error says
    // why not.
    Q_PROPERTY(QVariantList seeds READ seeds NOTIFY resultChanged)
    Q_PROPERTY(QString error READ error NOTIFY resultChanged)

public:
    static constexpr int previewSize = 512;

    explicit ImageSeedFinder(QObject *parent = nullptr);

    WorkerExecutor *worker() const { return m_worker; }
    void setWorker(WorkerExecutor *worker);
    bool busy() const { return m_busy; }
    double progress() const { return m_progress; }
    QString fileName() const { return m_fileName; }
    QImage preview() const { return m_preview; }
    QVariantList seeds() const { return m_seeds; }
    QString error() const { return m_error; }

    // Returns at once; resultChanged follows, then busy is false again.
    Q_INVOKABLE void open(const QUrl &file);

signals:
    void workerChanged();
    void busyChanged();
    void progressChanged();
    void fileNameChanged();
    void resultChanged();

private:
    void setProgress(int request, double progress);
    void finish(int request, const QImage &preview, const QVariantList &seeds, const QString &error);

    QPointer<WorkerExecutor> m_worker;
    // Which open() the results belong to; older ones are dropped.
    int m_request = 0;
    bool m_busy = false;
    double m_progress = 0.0;
    QString m_fileName;
    QImage m_preview;
    QVariantList m_seeds;
    QString m_error;
};

} // namespace huelark
