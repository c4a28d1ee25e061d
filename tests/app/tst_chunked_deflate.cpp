// Chunks deflated apart join into one zlib stream that inflates, checksum
// and all, to the chunks' bytes in order.
#include "app/platform/chunked_deflate.h"

#include <QRandomGenerator>
#include <QTest>
#include <QThreadPool>

#include <zlib.h>

#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace huelark;

namespace {

using Bytes = std::vector<unsigned char>;

// Deflates `input` cut into pieces of the given sizes.
QByteArray deflated(const Bytes &input, const QList<int> &chunkSizes, int level, QThreadPool &pool)
{
    // The running sum of the sizes gives each chunk's offset: { 5000, 0, 7000 } starts at 0, 5000
    // and 5000. With no chunks both the vector and the loop are empty.
    std::vector<std::size_t> starts(std::size_t(chunkSizes.size()), 0);
    for (qsizetype i = 1; i < chunkSizes.size(); ++i)
        starts[std::size_t(i)] = starts[std::size_t(i - 1)] + std::size_t(chunkSizes[i - 1]);
    // The callback may run on the pool's threads, so it only reads the shared input and offsets
    // and writes to the buffer it is handed.
    const auto stream = ChunkedDeflate(level).deflate(
        int(chunkSizes.size()),
        [&](int index, Bytes &out) {
            const auto start = input.begin() + std::ptrdiff_t(starts[std::size_t(index)]);
            out.assign(start, start + chunkSizes[index]);
        },
        pool);
    QByteArray joined;
    for (const QByteArray &piece : stream.pieces)
        joined += piece;
    // The announced size must match the pieces. A mismatch comes back as an empty array, which the
    // callers can tell apart because a zlib stream has at least its header.
    if (std::size_t(joined.size()) != stream.size())
        return {};
    return joined;
}

// zlib's own inflate, which checks the header and the Adler-32.
std::optional<Bytes> inflated(const QByteArray &stream, std::size_t expectedSize)
{
    // The spare byte gives uncompress() a real buffer even for empty input. It also shows a stream
    // one byte too long as a wrong size; a longer one fails with Z_BUF_ERROR.
    Bytes out(expectedSize + 1);
    // Goes in as the room available and comes back as the bytes written.
    uLongf size = uLongf(out.size());
    if (uncompress(
            out.data(), &size, reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size()))
        != Z_OK)
        return std::nullopt;
    out.resize(size);
    return out;
}

} // namespace

// The same chunks go through deflated() and back through inflated(), so zlib itself judges the
// joined stream rather than a second reading of the format.
class TestChunkedDeflate : public QObject {
    Q_OBJECT

private slots:
    void joinsIntoOneStream_data()
    {
        QTest::addColumn<QList<int>>("chunkSizes");
        QTest::addColumn<bool>("noise");
        QTest::addColumn<int>("level");
        // Even without chunks the result must be a complete stream that inflates to nothing.
        QTest::newRow("no chunk") << QList<int> {} << false << 1;
        QTest::newRow("one empty chunk") << QList<int> { 0 } << false << 1;
        QTest::newRow("one byte") << QList<int> { 1 } << false << 1;
        QTest::newRow("one byte a chunk") << QList<int> { 1, 1, 1, 1, 1 } << true << 1;
        QTest::newRow("an empty chunk between") << QList<int> { 5000, 0, 7000 } << false << 1;
        // The stream must still be ended properly when its last chunk brings no bytes.
        QTest::newRow("an empty chunk last") << QList<int> { 5000, 0 } << false << 6;
        QTest::newRow("noise") << QList<int> { 70000, 3, 70000 } << true << 1;
        // Forty chunks on four threads, 4,000,000 bytes in all, so most chunks have to wait for a
        // thread.
        QTest::newRow("many repetitive chunks") << QList<int>(40, 100000) << false << 1;
        QTest::newRow("default level") << QList<int> { 300000, 123457, 1 } << false << 6;
        QTest::newRow("best level") << QList<int> { 65536, 65536 } << true << 9;
    }

    void joinsIntoOneStream()
    {
        QFETCH(QList<int>, chunkSizes);
        QFETCH(bool, noise);
        QFETCH(int, level);
        Bytes input(std::size_t(std::accumulate(chunkSizes.begin(), chunkSizes.end(), 0)));
        // A sheet-like run of repeats, or bytes no match shortens.
        QRandomGenerator random(7);
        // Without noise, runs of 997 equal bytes step through 0, 40, 80, 120 and 160 and start
        // over after 4985 bytes.
        for (std::size_t i = 0; i < input.size(); ++i)
            input[i] = noise ? static_cast<unsigned char>(random.bounded(256))
                             : static_cast<unsigned char>(i / 997 % 5 * 40);
        QThreadPool pool;
        // Several threads let chunks finish out of turn; the comparison at the end fails if they
        // are joined in that order.
        pool.setMaxThreadCount(4);
        const QByteArray stream = deflated(input, chunkSizes, level, pool);
        QVERIFY(!stream.isEmpty());
        const auto out = inflated(stream, input.size());
        QVERIFY(out);
        QVERIFY(*out == input);
    }

    // The level is named in the header, which stays a valid one.
    void headerNamesTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("hint");
        // The hint is zlib's two-bit level class: 0 for level 1, 1 for levels 2 to 5, 2 for level
        // 6 and 3 for 7 to 9. One level from each class is tried.
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("3") << 3 << 1;
        QTest::newRow("6") << 6 << 2;
        QTest::newRow("9") << 9 << 3;
    }

    void headerNamesTheLevel()
    {
        QFETCH(int, level);
        QFETCH(int, hint);
        QThreadPool pool;
        const QByteArray stream = deflated(Bytes { 1, 2, 3 }, { 3 }, level, pool);
        // 0x78 means deflate with a 32 KiB window.
        QCOMPARE(uchar(stream.at(0)), uchar(0x78));
        QCOMPARE(uchar(stream.at(1)) >> 6, hint);
        // The two header bytes, read as one big-endian number, must divide by 31. For level 6 they
        // are 0x78 0x9C: 30876 = 31 * 996.
        QCOMPARE((uchar(stream.at(0)) * 256 + uchar(stream.at(1))) % 31, 0);
    }

    // A chunk whose bytes cannot be had fails the whole stream.
    void aFailingSourceFailsTheStream()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(3);
        // Chunk 5 of 9 fails with chunks on both sides of it, so the error has to get past work
        // already done or still running.
        const auto source = [](int index, Bytes &out) {
            if (index == 5)
                throw std::runtime_error("no bytes");
            out.assign(1000, 0x20);
        };
        // The exception must reach the calling thread with its own type.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ChunkedDeflate(1).deflate(9, source, pool));
    }
};

QTEST_GUILESS_MAIN(TestChunkedDeflate)
#include "tst_chunked_deflate.moc"
