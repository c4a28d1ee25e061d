#include "app/platform/chunked_deflate.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <zlib.h>

#include <exception>
#include <numeric>
#include <stdexcept>

namespace huelark {
namespace {

struct Chunk {
    int index = 0;
    bool last = false;
    QByteArray deflated;
    uLong adler = 0;
    std::size_t rawSize = 0;
    std::exception_ptr failure;
};

// A raw deflate stream of `raw`, ending on a byte boundary (Z_SYNC_FLUSH) or
// as the final block (Z_FINISH).
QByteArray deflateRaw(const std::vector<unsigned char> &raw, int level, bool last)
{
    struct Deflater {
        z_stream stream {};
        ~Deflater() { deflateEnd(&stream); }
    } deflater;
    z_stream &stream = deflater.stream;
    // No zlib header or checksum of its own: the chunk sits inside ours.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib could not start compressing");
    // deflateBound() covers a single Z_FINISH call; a sync flush may need a
    // few bytes more, so the buffer grows when deflate fills it.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(raw.size())) + 16), Qt::Uninitialized);
    stream.next_in = const_cast<unsigned char *>(raw.data());
    stream.avail_in = uInt(raw.size());
    int status = Z_OK;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(out.data()) + stream.total_out;
        stream.avail_out = uInt(out.size() - qsizetype(stream.total_out));
        status = ::deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
        if (status == Z_STREAM_END || status == Z_STREAM_ERROR || stream.avail_out != 0)
            break;
        out.resize(out.size() * 2);
    }
    if (last ? status != Z_STREAM_END : status != Z_OK || stream.avail_in != 0)
        throw std::runtime_error("zlib could not compress");
    out.resize(qsizetype(stream.total_out));
    out.squeeze();
    return out;
}

// The two bytes before any zlib stream: deflate with a 32 KiB window, the
// level as a hint, and the check that makes them a multiple of 31.
QByteArray zlibHeader(int level)
{
    const int hint = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    const int method = 0x78;
    int flags = hint << 6;
    flags += 31 - (method * 256 + flags) % 31;
    const char header[] = { char(method), char(flags) };
    return QByteArray(header, sizeof header);
}

} // namespace

std::size_t ChunkedDeflate::Stream::size() const
{
    return std::accumulate(pieces.begin(), pieces.end(), std::size_t(0),
        [](std::size_t sum, const QByteArray &piece) { return sum + std::size_t(piece.size()); });
}

ChunkedDeflate::ChunkedDeflate(int level)
    : m_level(level)
{ }

ChunkedDeflate::Stream ChunkedDeflate::deflate(int chunkCount, const Source &source, QThreadPool &pool) const
{
    const bool empty = chunkCount <= 0;
    std::vector<Chunk> chunks(empty ? 1 : std::size_t(chunkCount));
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        chunks[i].index = int(i);
        chunks[i].last = i + 1 == chunks.size();
    }
    const int level = m_level;
    QtConcurrent::blockingMap(&pool, chunks, [&source, empty, level](Chunk &chunk) {
        // Nothing may leave a pool thread: the failure is thrown after.
        try {
            std::vector<unsigned char> raw;
            if (!empty)
                source(chunk.index, raw);
            chunk.deflated = deflateRaw(raw, level, chunk.last);
            chunk.adler = adler32(adler32(0, nullptr, 0), raw.data(), uInt(raw.size()));
            chunk.rawSize = raw.size();
        } catch (...) {
            chunk.failure = std::current_exception();
        }
    });

    Stream stream;
    stream.pieces.reserve(chunks.size() + 2);
    stream.pieces.push_back(zlibHeader(level));
    uLong adler = adler32(0, nullptr, 0);
    for (Chunk &chunk : chunks) {
        if (chunk.failure)
            std::rethrow_exception(chunk.failure);
        adler = adler32_combine(adler, chunk.adler, z_off_t(chunk.rawSize));
        stream.pieces.push_back(std::move(chunk.deflated));
    }
    // Big-endian, as zlib streams end.
    const char checksum[] = { char(adler >> 24), char(adler >> 16), char(adler >> 8), char(adler) };
    stream.pieces.emplace_back(checksum, qsizetype(sizeof checksum));
    return stream;
}

} // namespace huelark
