/*
 * Finds theme seeds in an image without blocking the caller: open() hands findSeeds() to the
 * worker, which decodes the file, scales a preview and computes the seeds. Progress and result
 * come back to the finder's own thread, through setProgress() and finish(). Each open() takes a
 * new request number, and both methods drop calls that carry an older one, so a superseded read
 * runs to its end without effect.
 */
#include "app/palettes/image_seed_finder.h"

#include "app/log/log_categories.h"
#include "app/runtime/worker_executor.h"
#include "core/score/image_seeds.h"
#include "image/image_pixels.h"

#include <QFile>
#include <QFuture>
#include <QMetaObject>

#include <optional>

namespace huelark {
namespace {

struct FoundSeeds {
    QImage preview;
    QVariantList seeds;
    // Translated on the UI thread, where the language is current.
    std::optional<ImageError> error;
};

// Decoding takes about a third of the time of a large photo, the seeds the rest.
constexpr double decodeShare = 0.3;

FoundSeeds findSeeds(const QString &path, const std::function<void(double)> &progress)
{
    try {
        const ImagePixels image = readImagePixels(QFile::encodeName(path).toStdString());
        progress(decodeShare);
        FoundSeeds found;
        // The preview is made from the decoded pixels, never by reading the file again.
        const QImage full(reinterpret_cast<const uchar *>(image.pixels.data()), image.width, image.height,
            qsizetype(image.width) * 4, QImage::Format_ARGB32);
        constexpr int size = ImageSeedFinder::previewSize;
        // The image above only borrows the decoded pixels, which are freed on return, so the
        // preview must own its data: scaling makes a new image, and copy() does so for one that
        // already fits. A 4000 x 3000 photo becomes 512 x 384.
        found.preview = full.width() > size || full.height() > size
            ? full.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : full.copy();
        // With the seeds half done, the progress is 0.3 + 0.7 * 0.5 = 0.65.
        for (Argb seed : imageSeeds(
                 image.pixels, 4, [&](double done) { progress(decodeShare + (1 - decodeShare) * done); }))
            found.seeds.append(QColor::fromRgba(seed));
        return found;
    } catch (const ImageError &error) {
        return { {}, {}, error };
    }
}

QString reasonOf(const ImageError &error)
{
    switch (error.kind()) {
    case ImageError::Kind::TooLarge:
        return qtTrId("imageTooLarge");
    case ImageError::Kind::NotAnImage:
        return qtTrId("notAnImage");
    case ImageError::Kind::Unreadable:
        break;
    }
    return QString::fromUtf8(error.what());
}

} // namespace

ImageSeedFinder::ImageSeedFinder(QObject *parent)
    : QObject(parent)
{ }

void ImageSeedFinder::setWorker(WorkerExecutor *worker)
{
    if (worker == m_worker)
        return;
    m_worker = worker;
    emit workerChanged();
}

void ImageSeedFinder::open(const QUrl &file)
{
    const int request = ++m_request;
    m_fileName = file.fileName().isEmpty() ? file.toDisplayString() : file.fileName();
    emit fileNameChanged();
    // The new request number already hides any running read, so finish() can close this one with
    // an error and clear busy.
    if (!m_worker || !file.isLocalFile()) {
        qCWarning(lcPalette) << "No worker, or not a local file:" << file;
        finish(request, {}, {}, qtTrId("notAnImage"));
        return;
    }
    if (!m_busy) {
        m_busy = true;
        emit busyChanged();
    }
    setProgress(request, 0.0);
    // Called on the worker, so the value is queued to the finder's thread, where setProgress()
    // checks the request number.
    const auto progress = [self = QPointer(this), request](double done) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, request, done] {
                if (self)
                    self->setProgress(request, done);
            },
            Qt::QueuedConnection);
    };
    m_worker->run(findSeeds, file.toLocalFile(), progress)
        .then(this, [this, request](const FoundSeeds &found) {
            finish(request, found.preview, found.seeds, found.error ? reasonOf(*found.error) : QString());
        });
}

void ImageSeedFinder::setProgress(int request, double progress)
{
    if (request != m_request || progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void ImageSeedFinder::finish(
    int request, const QImage &preview, const QVariantList &seeds, const QString &error)
{
    if (request != m_request)
        return;
    if (!error.isEmpty())
        qCWarning(lcPalette).noquote() << "No seeds from" << m_fileName << ":" << error;
    // A failed read comes with an empty preview and no seeds, so nothing of the former image
    // stays. All three are set before the one signal they share.
    m_preview = preview;
    m_seeds = seeds;
    m_error = error;
    emit resultChanged();
    setProgress(request, 1.0);
    m_busy = false;
    emit busyChanged();
}

} // namespace huelark
