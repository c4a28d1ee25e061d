#include "image/image_pixels.h"

#include "core/io/bounded_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace huelark {

namespace {

QImage decodedImage(const std::string &bytes)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Qt's own cap, in MiB, above ours so that ours is the one that speaks.
    reader.setAllocationLimit(int(maxImagePixels * 4 / (1 << 20)) + 64);
    // Pixels as stored: no rotation from metadata, which the seeds do not need.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isValid() && (long long)size.width() * size.height() > maxImagePixels) {
        throw ImageError(ImageError::Kind::TooLarge,
            "more than " + std::to_string(maxImagePixels / 1000000) + " megapixels ("
                + std::to_string(size.width()) + " x " + std::to_string(size.height()) + ")");
    }
    QImage image = reader.read();
    if (image.isNull()) {
        const std::string reason = reader.errorString().toStdString();
        throw ImageError(ImageError::Kind::NotAnImage, "not an image that can be read (" + reason + ")");
    }
    if ((long long)image.width() * image.height() > maxImagePixels)
        throw ImageError(ImageError::Kind::TooLarge, "more than the pixel limit");
    return image;
}

ImagePixels pixelsOf(QImage image)
{
    // In place where Qt can (an opaque image's RGB32 already is ARGB32),
    // so that a large photo is not held twice.
    image.convertTo(QImage::Format_ARGB32);
    ImagePixels result;
    result.width = image.width();
    result.height = image.height();
    result.pixels.resize(std::size_t(result.width) * std::size_t(result.height));
    for (int y = 0; y < result.height; ++y) {
        std::memcpy(result.pixels.data() + std::size_t(y) * std::size_t(result.width), image.constScanLine(y),
            std::size_t(result.width) * sizeof(Argb));
    }
    return result;
}

} // namespace

ImagePixels decodeImagePixels(const std::string &bytes)
{
    return pixelsOf(decodedImage(bytes));
}

ImagePixels readImagePixels(const std::filesystem::path &path)
{
    QImage image;
    {
        // The file's bytes are let go once decoded, before the pixels are
        // copied out.
        std::string bytes;
        try {
            bytes = readBoundedRegularFile(path, maxImageFileBytes, FollowLinks::Yes);
        } catch (const InputFileError &error) {
            throw ImageError(error.kind() == InputFileError::Kind::TooLarge ? ImageError::Kind::TooLarge
                                                                            : ImageError::Kind::Unreadable,
                error.what());
        }
        image = decodedImage(bytes);
    }
    return pixelsOf(std::move(image));
}

} // namespace huelark
