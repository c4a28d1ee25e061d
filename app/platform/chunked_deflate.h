#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <vector>

class QThreadPool;

namespace huelark {

// One zlib stream whose pieces were deflated apart, several at once: each
// chunk is a run of raw deflate blocks ending on a byte boundary (a sync
// flush, the last a final block), so they join behind one zlib header, and
// the chunks' Adler-32 sums combine into the stream's. Costs a few bytes a
// chunk and the matches across chunk edges; buys all of the machine's cores.
class ChunkedDeflate {
public:
    // Puts chunk `index`'s bytes into `out` (resizing it). Called on the
    // pool's threads, several at once; may throw.
    using Source = std::function<void(int index, std::vector<unsigned char> &out)>;

    // The stream in order: the zlib header, each chunk's blocks, the
    // checksum.
    struct Stream {
        std::vector<QByteArray> pieces;
        std::size_t size() const;
    };

    // zlib's level, 1 (fastest) to 9.
    explicit ChunkedDeflate(int level);

    // The stream of chunks 0 to chunkCount - 1, one after the other; no
    // chunk is one empty chunk. Throws what the source throws, or
    // std::runtime_error when zlib fails.
    Stream deflate(int chunkCount, const Source &source, QThreadPool &pool) const;

private:
    int m_level;
};

} // namespace huelark
