// Our PDF as readers see it (checked with poppler's tools): a page per image
// of its size in points, the image's pixels given back exactly, offsets that
// point at their objects, and a sink that fails stopping it cleanly.
#include "app/platform/flate_pdf_writer.h"
#include "poppler_tool.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace huelark;

namespace {

// Pixels no compression could fake: every channel at random, from a seed.
QImage noise(int width, int height, QImage::Format format, quint32 seed)
{
    // Filled as ARGB32 so that the 32 random bits go in unchanged, alpha included; the wanted
    // format is made afterwards. The same seed gives the same image, which the failing-sink test
    // relies on when it builds its pages twice.
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate());
    return image.convertToFormat(format);
}

// What paper shows of `image`: laid onto white.
QImage onWhite(const QImage &image)
{
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is over before the
    // image is returned.
    QPainter(&paper).drawImage(0, 0, image);
    return paper;
}

// Builds a whole document in memory: begin, one addPage per image, then finish. The writer is a
// temporary, so the document has to work after the writer is gone. The sink holds a reference to
// `bytes`, which therefore has to outlive the document.
QByteArray pdfOf(const QList<QImage> &pages)
{
    QByteArray bytes;
    const auto document = FlatePdfWriter().begin(
        [&bytes](const char *data, std::size_t size) { bytes.append(data, qsizetype(size)); });
    for (const QImage &page : pages)
        document->addPage(page);
    document->finish();
    return bytes;
}

// Every object the cross-reference table lists starts where it says.
QString xrefMismatch(const QByteArray &pdf)
{
    // Returns an empty string when the table is right, otherwise the first mismatch in words. It
    // works backwards as a reader does: from the end of the file to the table, then from the table
    // to the objects.
    const QRegularExpression start(QStringLiteral("startxref\\n(\\d+)\\n%%EOF\\n$"));
    // The fixed text around the number takes 17 bytes, so the last 40 leave room for 23 digits.
    const auto found = start.match(QString::fromLatin1(pdf.right(40)));
    if (!found.hasMatch())
        return QStringLiteral("no startxref at the end");
    const qsizetype xref = found.captured(1).toLongLong();
    if (pdf.mid(xref, 5) != "xref\n")
        return QStringLiteral("startxref is not at the table");
    // The line after "xref" holds the first object number and the count, as in "0 6". A missing
    // count becomes 0, and the trailer check below then decides.
    const QList<QByteArray> head = pdf.mid(xref + 5, 40).split('\n').first().split(' ');
    const int count = head.value(1).toInt();
    const qsizetype entries = pdf.indexOf('\n', xref + 5) + 1;
    // Entry 0 is the head of the free list and points at no object, so the check starts at 1.
    // Entries are exactly 20 bytes: object 3 has its entry 60 bytes after the first.
    for (int object = 1; object < count; ++object) {
        const QByteArray entry = pdf.mid(entries + object * 20, 20);
        const qsizetype offset = entry.left(10).toLongLong();
        // The last four bytes of an entry in use are " n \n"; a line end of another length would
        // shift the entries after it. The offset must land exactly on "3 0 obj" for object 3.
        if (!entry.endsWith(" n \n") || !pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj\n"))
            return QStringLiteral("object %1 is not at %2").arg(object).arg(offset);
    }
    // Finding the trailer right after `count` entries shows that the table has neither more nor
    // fewer than it announces, and /Size must give the same number.
    if (!pdf.mid(entries + count * 20).startsWith("trailer\n<< /Size " + QByteArray::number(count) + " "))
        return QStringLiteral("the trailer does not follow %1 entries").arg(count);
    return {};
}

// Stands in for a full disk: takes writes until the next one would pass the limit, then throws. A
// refused write is not stored even in part, so `written` stays within the limit.
class FailingSink {
public:
    explicit FailingSink(qsizetype limit)
        : m_limit(limit)
    { }
    void operator()(const char *data, std::size_t size)
    {
        if (m_written.size() + qsizetype(size) > m_limit)
            throw std::runtime_error("disk full");
        m_written.append(data, qsizetype(size));
    }
    QByteArray written() const { return m_written; }

private:
    qsizetype m_limit;
    QByteArray m_written;
};

} // namespace

class TestFlatePdfWriter : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void readersGetThePixelsBack_data()
    {
        QTest::addColumn<QList<QImage>>("pages");
        QTest::addColumn<QList<QImage>>("expected");
        const QImage one = noise(1, 1, QImage::Format_RGB32, 1);
        QTest::newRow("1 x 1") << QList { one } << QList { one };
        // A row of 7 pixels is 21 bytes of RGB, while QImage pads its rows to a multiple of four,
        // so padding copied by mistake would show up here.
        const QImage odd = noise(7, 5, QImage::Format_RGB32, 2);
        QTest::newRow("odd width") << QList { odd } << QList { odd };
        // Rows of 3 × 333 bytes, so a row never lines up with a word; and
        // several chunks of whole rows.
        const QImage chunks = noise(333, 2000, QImage::Format_RGB32, 3);
        QTest::newRow("several chunks, odd width") << QList { chunks } << QList { chunks };
        const QImage tall = noise(3, 1000, QImage::Format_RGB888, 4);
        const QImage wide
            = noise(1500, 2, QImage::Format_ARGB32_Premultiplied, 5).convertToFormat(QImage::Format_RGB32);
        QTest::newRow("3 pages of 3 sizes, formats converted")
            << QList { one, tall, wide } << QList { one, tall, wide };
        // Opaque, half-through and clear pixels, straight and premultiplied.
        const QImage alpha = noise(31, 17, QImage::Format_ARGB32, 6);
        QTest::newRow("alpha onto white") << QList { alpha } << QList { onWhite(alpha) };
        const QImage premultiplied = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The expected image is made from the premultiplied one, not from `alpha`, because
        // premultiplying rounds the colours and the two can differ slightly on white.
        QTest::newRow("premultiplied alpha onto white")
            << QList { premultiplied } << QList { onWhite(premultiplied) };
    }

    void readersGetThePixelsBack()
    {
        QFETCH(QList<QImage>, pages);
        QFETCH(QList<QImage>, expected);
        const QByteArray pdf = pdfOf(pages);
        QVERIFY(pdf.startsWith("%PDF-1.4\n%"));
        // The header and the percent sign take 10 bytes. The next four must be 128 or more, the
        // PDF convention that tells file-transfer tools the file is binary.
        QVERIFY(std::all_of(pdf.begin() + 10, pdf.begin() + 14, [](char c) { return uchar(c) >= 128; }));
        const QString mismatch = xrefMismatch(pdf);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The row's tag names its files, so rows sharing the folder do not find each other's
        // images.
        const QString path = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();

        // With a page range pdfinfo prints a size for each page. Page 9 is beyond the longest
        // document here, which has three.
        const QString info = runTool(QStringLiteral("pdfinfo"),
            { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9"), path },
            true);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages.size()))),
            qPrintable(info));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // One pixel is one point, so the 333 x 2000 image must be reported as "333 x 2000
            // pts".
            const QString size = QStringLiteral("Page\\s+%1 size:\\s+%2 x %3 pts")
                                     .arg(i + 1)
                                     .arg(pages[i].width())
                                     .arg(pages[i].height());
            QVERIFY2(info.contains(QRegularExpression(size)), qPrintable(info));
        }
        const QString prefix = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()));
        const QString listed
            = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-png"), path, prefix }, true);
        QVERIFY2(!listed.startsWith('<'), qPrintable(listed));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // pdfimages numbers its files from 0 with three digits, so the first page's image ends
            // in "-000.png".
            const QImage extracted(prefix + QStringLiteral("-%1.png").arg(i, 3, 10, QLatin1Char('0')));
            // Both sides become RGB32, so that pixel values are compared and not storage formats.
            QCOMPARE(extracted.convertToFormat(QImage::Format_RGB32),
                expected[i].convertToFormat(QImage::Format_RGB32));
        }
        // The number after the last page must not exist: with 3 pages, "-003.png" would mean an
        // extra image, such as a separate alpha mask.
        QVERIFY(
            !QFile::exists(prefix + QStringLiteral("-%1.png").arg(pages.size(), 3, 10, QLatin1Char('0'))));
    }

    void refusesANullImage()
    {
        const auto document = FlatePdfWriter().begin([](const char *, std::size_t) {});
        QVERIFY_THROWS_EXCEPTION(PdfError, document->addPage(QImage()));
    }

    void nothingIsAddedAfterTheEnd()
    {
        QByteArray bytes;
        const auto document = FlatePdfWriter().begin(
            [&bytes](const char *data, std::size_t size) { bytes.append(data, qsizetype(size)); });
        document->addPage(noise(2, 2, QImage::Format_RGB32, 7));
        document->finish();
        // A snapshot of the finished document. The refused calls below must not reach the sink,
        // not even before they throw.
        const QByteArray finished = bytes;
        QVERIFY_THROWS_EXCEPTION(PdfError, document->addPage(noise(2, 2, QImage::Format_RGB32, 8)));
        QVERIFY_THROWS_EXCEPTION(PdfError, document->finish());
        QCOMPARE(bytes, finished);
    }

    // The sink's failure comes out of the call that wrote; after it the
    // document writes nothing more and refuses to go on.
    void aFailingSinkStopsTheDocument_data()
    {
        // These have to be the same sizes and seeds as in the test itself, because two of the
        // limits are counted back from this document's length.
        const QList<QImage> pages { noise(40, 30, QImage::Format_RGB32, 9),
            noise(20, 10, QImage::Format_RGB32, 10) };
        const qsizetype whole = pdfOf(pages).size();
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<int>("failingCall");
        // The second column is an index into the test's `calls`: 0 and 1 add a page, 2 finishes.
        // With a limit of 0 it is the first addPage that must fail, so begin itself may not write.
        QTest::newRow("the header") << qsizetype(0) << 0;
        // The first image is 40 × 30 × 3 = 3600 bytes of noise that hardly compresses, so 1000
        // bytes run out inside it.
        QTest::newRow("the first image") << qsizetype(1000) << 0;
        // The second image alone is about 20 × 10 × 3 = 600 bytes, with the table still to follow,
        // so this limit lets the first page through and stops the second.
        QTest::newRow("the second page") << whole - 600 << 1;
        // The last 50 bytes belong to the table's end and the trailer, which finish writes.
        QTest::newRow("the table") << whole - 50 << 2;
    }

    void aFailingSinkStopsTheDocument()
    {
        QFETCH(qsizetype, limit);
        QFETCH(int, failingCall);
        const QList<QImage> pages { noise(40, 30, QImage::Format_RGB32, 9),
            noise(20, 10, QImage::Format_RGB32, 10) };
        // Shared, so that copies of the lambda write to one sink and the test can still read what
        // it received.
        auto sink = std::make_shared<FailingSink>(limit);
        const auto document
            = FlatePdfWriter().begin([sink](const char *data, std::size_t size) { (*sink)(data, size); });
        const std::function<void()> calls[] = {
            [&] { document->addPage(pages[0]); },
            [&] { document->addPage(pages[1]); },
            [&] { document->finish(); },
        };
        // The calls before the failing one must succeed; an exception here fails the test.
        for (int call = 0; call < failingCall; ++call)
            calls[call]();
        // The sink's own exception type is expected, so the document has to let it through without
        // wrapping it.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, calls[failingCall]());
        const QByteArray written = sink->written();
        QVERIFY(written.size() <= limit);
        // PdfError now, not the sink's error: the document itself refuses and does not try the
        // sink again.
        QVERIFY_THROWS_EXCEPTION(PdfError, document->addPage(pages[1]));
        QVERIFY_THROWS_EXCEPTION(PdfError, document->finish());
        QCOMPARE(sink->written(), written);
    }
};

QTEST_MAIN(TestFlatePdfWriter)
#include "tst_flate_pdf_writer.moc"
