/*
 * Checks decoding of image bytes and image files into rows of ARGB pixels, and the kind of error
 * given for each refusal. Valid images are drawn and encoded in memory by Qt; the oversized one is
 * assembled chunk by chunk, so it needs no pixels. The file test adds paths that cannot be read as
 * regular files, then reads a real one back.
 */
#include "image/image_pixels.h"

#include "core/exchange/big_endian.h"

#include "temp_dir.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

#include <fstream>

namespace huelark {
namespace {

// A failed save is reported with EXPECT, since ASSERT cannot be used in a function that returns a
// value.
std::string encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

// Writes length, type, data and CRC, in PNG's order. The length counts the data alone, while the
// CRC covers type and data together, which is why the two are joined first.
void appendChunk(BigEndianWriter &png, const std::string &type, const std::string &data)
{
    png.writeU32(std::uint32_t(data.size()));
    const std::string chunk = type + data;
    png.writeText(chunk);
    png.writeU32(std::uint32_t(crc32(0, reinterpret_cast<const Bytef *>(chunk.data()), uInt(chunk.size()))));
}

// A PNG whose header claims a size and whose pixel data is missing.
std::string pngClaiming(std::uint32_t width, std::uint32_t height)
{
    BigEndianWriter header;
    header.writeU32(width);
    header.writeU32(height);
    // The length is explicit because the literal contains zero bytes. With the two sizes this
    // makes the 13 bytes an IHDR must have.
    header.writeText(std::string("\x08\x06\x00\x00\x00", 5));
    BigEndianWriter png;
    png.writeText("\x89PNG\r\n\x1a\n");
    appendChunk(png, "IHDR", header.take());
    appendChunk(png, "IDAT", "");
    appendChunk(png, "IEND", "");
    return png.take();
}

TEST(ImagePixelsTest, PngAndJpegDecodeToUnpremultipliedArgbRows)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(0x12, 0x34, 0x56));
    // The last pixel of the last row, read below as back(). Premultiplied, it would come out as
    // 0x40400020 instead of 0x40FF0080.
    image.setPixel(2, 1, qRgba(0xFF, 0x00, 0x80, 0x40));
    const ImagePixels png = decodeImagePixels(encoded(image, "PNG"));
    ASSERT_EQ(png.width, 3);
    ASSERT_EQ(png.height, 2);
    EXPECT_EQ(png.pixels.front(), 0xFF123456u);
    EXPECT_EQ(png.pixels.back(), 0x40FF0080u);

    // JPEG is lossy, so only the size and the opaque alpha are compared, not the color.
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(QColor(0x20, 0x80, 0xC0));
    const ImagePixels jpeg = decodeImagePixels(encoded(photo, "JPEG"));
    EXPECT_EQ(jpeg.width, 64);
    EXPECT_EQ(jpeg.height, 48);
    EXPECT_EQ(jpeg.pixels.size(), 64u * 48u);
    EXPECT_EQ(jpeg.pixels.front() >> 24, 0xFFu);
}

TEST(ImagePixelsTest, DamagedHugeAndNonImageDataAreRefusedWithTheirKind)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string png = encoded(image, "PNG");
    // The cut PNG keeps its signature and whole header, 8 + 25 = 33 bytes, and ends 7 bytes into
    // the next chunk. The huge one claims 400 million pixels, about 1.6 GB at four bytes each, in
    // a file of well under 100 bytes.
    const struct {
        std::string bytes;
        ImageError::Kind kind;
    } cases[] = {
        { "plain text, not an image", ImageError::Kind::NotAnImage },
        { "", ImageError::Kind::NotAnImage },
        { png.substr(0, 40), ImageError::Kind::NotAnImage },
        { pngClaiming(20000, 20000), ImageError::Kind::TooLarge },
    };
    for (const auto &c : cases) {
        try {
            decodeImagePixels(c.bytes);
            // Without this, data that decodes by mistake would pass the test unnoticed.
            ADD_FAILURE() << "decoded " << c.bytes.size() << " bytes";
        } catch (const ImageError &error) {
            EXPECT_EQ(error.kind(), c.kind) << error.what();
        }
    }
}

TEST(ImagePixelsTest, FilesFollowTheUntrustedFileRule)
{
    test::TempDir dir;
    // Nothing ever writes to this FIFO. A plain blocking open for reading would wait forever, so a
    // reader that loses its check hangs here instead of failing.
    const auto fifo = dir.path() / "pipe.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto &path : { fifo, dir.path(), dir.path() / "missing.png" }) {
        try {
            readImagePixels(path);
            ADD_FAILURE() << path;
        } catch (const ImageError &error) {
            EXPECT_EQ(error.kind(), ImageError::Kind::Unreadable) << error.what();
        }
    }
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read.
    std::ofstream(dir.path() / "blue.png", std::ios::binary) << encoded(image, "PNG");
    EXPECT_EQ(readImagePixels(dir.path() / "blue.png").pixels.front(), 0xFF0000FFu);
}

} // namespace
} // namespace huelark
