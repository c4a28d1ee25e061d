// Sharing a palette sheet: the real capture and our PDF end to end (checked
// with poppler's tools), the private share file and what it refuses, and
// every failure's notice, with fakes where a test must steer the platform.
#include "app/language/translation_switcher.h"
#include "app/palettes/sharing/palette_sharer.h"
#include "app/palettes/sharing/private_share_file.h"
#include "app/platform/flate_pdf_writer.h"
#include "app/platform/quick_sheet_capture.h"
#include "app/startup/app_services.h"
#include "core/prefs/preference_store.h"
#include "environment_guard.h"
#include "fake_pdf_writer.h"
#include "fake_platform_services.h"
#include "fake_share_service.h"
#include "fake_sheet_capture.h"
#include "poppler_tool.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace huelark;

namespace {

// The real capture, keeping what it gave for the test to compare.
class RecordingCapture final : public SheetCapture {
public:
    // Passes the request on unchanged and only wraps the callback. The wrapper uses this object,
    // so it must live until the capture has answered.
    void capture(QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done) override
    {
        // The image is stored before the caller's callback runs, so it is there by the time the
        // rest of the flow continues. A further page would overwrite it, which suits a sheet of
        // one page.
        m_real.capture(item, pixelRatio, delay, [this, done = std::move(done)](const QImage &image) {
            m_image = image;
            done(image);
        });
    }
    // Null until a capture has answered.
    QImage image() const { return m_image; }

private:
    QuickSheetCapture m_real;
    QImage m_image;
};

// While it lives, no file of this process grows past `bytes`: a write
// beyond fails with EFBIG, as one on a full disk fails with ENOSPC.
class FileSizeLimit {
public:
    // The limit belongs to the process and not to a thread, so it also reaches files written by a
    // worker thread.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        // By default SIGXFSZ ends the process. It has to be ignored before the limit drops, so
        // that the write returns an error instead.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering that one could not be undone.
        const rlimit limit { bytes, m_before.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit is lifted first, so there is no moment with a
    // low limit and the old signal handling.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    // The limits found at the start; the hard one is reused for the lowered limit, and both are
    // put back at the end.
    rlimit m_before {};
    void (*m_signal)(int) = nullptr;
};

// Uses lstat, so a symbolic link is described itself and not its target. The result carries the
// file type as well, which is why callers mask it with 07777; 0 means that the path could not be
// examined.
mode_t modeOf(const QString &path)
{
    // The struct keyword is needed because stat is also the name of a function.
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// The pages the process holds in memory, in bytes.
qint64 residentBytes()
{
    // Linux lists the sizes of the process here, counted in pages; the second field is the
    // resident part.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // Pages become bytes: 1,000 pages of 4,096 bytes give 4,096,000. Missing fields give -1, like
    // a file that cannot be opened.
    return fields.size() < 2 ? -1 : fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// A fake capture that, at its first page, leaves 64 MB freed in the heap
// below a block still held, where glibc keeps it resident, and notes how
// much is resident when each page is asked for.
class HeapFreeingCapture final : public SheetCapture {
public:
    // 67,108,864 bytes, large enough to stand out from the other memory the process takes or
    // returns between two pages.
    static constexpr qint64 freedBytes = 64 * 1024 * 1024;

    // The held block is still null if no page was ever asked for, and free accepts that.
    ~HeapFreeingCapture() override { std::free(m_held); }

    void capture(QQuickItem *item, qreal pixelRatio, std::chrono::milliseconds delay, Done done) override
    {
        // No reading yet means that this is the first page, so the memory is left behind just
        // once.
        if (m_resident.isEmpty())
            leaveFreedMemory();
        // Read before the request is passed on: the first reading includes the freed memory, the
        // second shows what is left of it when the next page begins.
        m_resident.append(residentBytes());
        m_fake.capture(item, pixelRatio, delay, std::move(done));
    }
    const QList<qint64> &resident() const { return m_resident; }

private:
    void leaveFreedMemory()
    {
        // Small blocks, below any mmap threshold, so they come from the heap.
        constexpr std::size_t block = 16 * 1024;
        // 64 MB in blocks of 16 KB makes 4,096 blocks.
        std::vector<void *> blocks(std::size_t(freedBytes) / block);
        for (void *&each : blocks)
            each = touched(std::malloc(block), block);
        // Allocated last, so it lies above the others. When they are freed, glibc can shrink the
        // heap only from its top, and this block is in the way.
        m_held = touched(std::malloc(block), block);
        for (void *each : blocks)
            std::free(each);
    }

    // Writes every page, in a way the compiler keeps, so they are resident.
    static void *touched(void *memory, std::size_t size)
    {
        // Writes through a volatile pointer may not be dropped by the compiler. Without them the
        // pages would be reserved but never resident, and the test would measure nothing.
        auto *bytes = static_cast<volatile char *>(memory);
        // A step of 1,024 bytes touches a page of 4,096 bytes four times, so none is skipped.
        for (std::size_t at = 0; at < size; at += 1024)
            bytes[at] = 1;
        return memory;
    }

    // Answers the requests, so no real rendering adds to the memory being measured.
    FakeSheetCapture m_fake;
    void *m_held = nullptr;
    QList<qint64> m_resident;
};
} // namespace

// Runs PaletteSharer from a shown sheet to the share service. start builds the services with fakes
// or real parts, showSheet loads the window, and shareAndWait runs one share; start must come
// before a sharer is made, as the sharer uses its services. The runtime folder is redirected into
// a temporary one, so the shared file can be inspected there. Tests look at the file, the signals,
// the notices and what the fakes recorded.
class TestPaletteSharer : public QObject {
    Q_OBJECT

    PreferenceStore m_preferences = PreferenceStore::unsaved();
    std::unique_ptr<TranslationSwitcher> m_translations;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<EnvironmentGuard> m_environment;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_window;
    FakeSheetCapture *m_capture = nullptr;
    FakePdfWriter *m_writer = nullptr;
    FakeShareService *m_share = nullptr;

    // Only gives the path; init creates the folder and points XDG_RUNTIME_DIR at it.
    QString runtimeFolder() const { return m_folder->filePath(QStringLiteral("runtime")); }
    // The sharer is expected to create this one itself, except where a test plants something in
    // its place.
    QString shareFolder() const { return runtimeFolder() + QStringLiteral("/huelark"); }
    QString sharedFile() const { return shareFolder() + QStringLiteral("/palette.pdf"); }

    // A missing file and an empty one both give an empty array, so a check for content has to name
    // the bytes it expects.
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The services with the given capture and writer; fakes for the rest.
    void start(
        std::unique_ptr<SheetCapture> capture = nullptr, std::shared_ptr<const PdfWriter> writer = nullptr)
    {
        // Begins with a full set of fakes, and the arguments then replace single parts.
        PlatformServices platform = test::fakePlatformServices();
        // Decided while capture still holds its object: it is moved away below, and would then
        // look as if none had been given. With a capture of the test's own there is no fake to
        // steer, so the pointer is null.
        m_capture = capture ? nullptr : static_cast<FakeSheetCapture *>(platform.sheetCapture.get());
        auto fakeWriter = std::make_shared<FakePdfWriter>();
        // Must come before the next line, which moves writer away.
        m_writer = writer ? nullptr : fakeWriter.get();
        platform.pdfWriter = writer ? std::move(writer) : fakeWriter;
        // The share service is a fake in every test, so nothing leaves the process.
        m_share = static_cast<FakeShareService *>(platform.shareService.get());
        if (capture)
            platform.sheetCapture = std::move(capture);
        // The platform parts move into the services; the test keeps plain pointers to the fakes
        // and does not own them.
        m_services = std::make_unique<AppServices>(m_preferences, *m_translations, std::move(platform));
    }

    // A shown window holding a sheet `width` wide whose pages are
    // `heights` tall, each with nine stripes of color and a line of text,
    // like a palette; the window is shorter than a page, as the detail
    // screen's is. Gives the sheet, whose item `page` is captured.
    QQuickItem *showSheet(qreal width = 800, const QList<qreal> &heights = { 1000 })
    {
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData(R"(
            import QtQuick
            Window {
                property alias sheet: sheet
                width: 800; height: 600; visible: true
                Item {
                    id: sheet
                    property alias page: page
                    property var heights: []
                    property int shown: 0
                    function nextPage(): bool {
                        if (shown === heights.length)
                            return false;
                        page.height = heights[shown++];
                        return true;
                    }
                    width: page.width
                    clip: true
                    Rectangle {
                        id: page
                        color: "white"
                        Column {
                            anchors.fill: parent
                            anchors.margins: 16
                            Repeater {
                                model: 9
                                Rectangle {
                                    required property int index
                                    width: parent.width; height: (page.height - 32) / 9
                                    radius: 12
                                    color: Qt.hsla(index / 9, 0.7, 0.5, 1)
                                    Text {
                                        anchors.centerIn: parent
                                        text: "Color " + parent.index + " #1E88E5"
                                        font.pixelSize: 17
                                    }
                                }
                            }
                        }
                    }
                }
            })",
            QUrl());
        m_window.reset(component.create());
        if (!m_window)
            qWarning() << component.errors();
        // The window exposes the sheet through an alias, so it can be read as a property without
        // searching the item tree.
        auto *sheet = m_window->property("sheet").value<QQuickItem *>();
        // Passed as a variant list so that nextPage can use length and an index on it, as on a
        // JavaScript array.
        QVariantList pages;
        for (const qreal height : heights)
            pages.append(height);
        sheet->setProperty("heights", pages);
        // The sheet's own width is bound to the page's, so setting this one is enough. The height
        // is set later, when nextPage takes the first entry of heights.
        pageOf(sheet)->setWidth(width);
        // A window that is never exposed would not render, so the caller gets null and fails its
        // check instead of waiting for a capture.
        return QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(m_window.get())) ? sheet : nullptr;
    }

    // The page is what gets captured; the sheet around it clips it and hands out the page heights.
    static QQuickItem *pageOf(QQuickItem *sheet) { return sheet->property("page").value<QQuickItem *>(); }

    // The page of a one-page sheet, laid out, to capture on its own.
    QQuickItem *showPage(qreal width, qreal height)
    {
        // Null is passed on, so the caller's check covers a window that did not show.
        QQuickItem *sheet = showSheet(width, { height });
        if (!sheet)
            return nullptr;
        // No sharer is at work here to ask for the first page, so the helper does it. Without this
        // call the page would have no height.
        QMetaObject::invokeMethod(sheet, "nextPage");
        return pageOf(sheet);
    }

    // Tells two outcomes apart: nullopt means that no answer came within 30 seconds, while an
    // optional holding a null image means that the capture answered and had nothing to give.
    static std::optional<QImage> captured(SheetCapture &capture, QQuickItem *item)
    {
        std::optional<QImage> image;
        // The same three pixels a unit and 20 milliseconds that the sharer asks for.
        capture.capture(
            item, 3.0, std::chrono::milliseconds(20), [&image](const QImage &result) { image = result; });
        if (!QTest::qWaitFor([&image] { return image.has_value(); }, 30000))
            return std::nullopt;
        return image;
    }

    // Shares and waits for the end of the flow on this side of the share
    // service: handed over, or failed.
    void shareAndWait(PaletteSharer &sharer, QQuickItem *sheet, const QString &message = QStringLiteral("Hi"))
    {
        // Busy must be set before share returns, since the test checks it without running the
        // event loop.
        sharer.share(sheet, message);
        QVERIFY(sharer.busy());
        // Longer than Qt's default wait, because some tests render and compress large pages. The
        // end of busy is not the end of the share: the service may still finish or fail
        // afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(!sharer.busy(), 30000);
    }

private slots:
    // Runs once before all tests, because the graphics API has to be chosen before the first
    // window sets up its scene graph.
    void initTestCase()
    {
        // The sheet is captured through the software scene graph.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void init()
    {
        // Replaced for each test, so that nothing one test stores in it reaches the next.
        m_preferences = PreferenceStore::unsaved();
        m_translations = std::make_unique<TranslationSwitcher>(nullptr);
        // Most expected notices are English; a test that needs another language sets it after
        // start.
        m_translations->apply(QStringLiteral("en"));
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkdir(runtimeFolder()));
        // What mkdir grants depends on the umask, so the mode is set explicitly to the owner
        // alone, as a runtime folder must have it.
        QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment = std::make_unique<EnvironmentGuard>();
        // Set before any test starts its services, so the share folder is looked up inside the
        // temporary one.
        m_environment->set("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder()));
    }

    void cleanup()
    {
        // A held write left by a failed check must not keep the pool waiting.
        if (m_writer)
            m_writer->release();
        // Work still on the pool may use the services and the folder, so it must end before either
        // goes. Tests that never called start have no services to wait for.
        if (m_services)
            m_services->worker().waitForDone();
        // The window goes before the engine it was created with.
        m_window.reset();
        m_engine.reset();
        m_services.reset();
        m_environment.reset();
        m_folder.reset();
        m_translations.reset();
    }

    void pdfOfTheCapturedSheet()
    {
        auto capture = std::make_unique<RecordingCapture>();
        // Ownership moves into the services on the next line; the reference stays good as long as
        // they live.
        RecordingCapture &recorded = *capture;
        start(std::move(capture), std::make_shared<FlatePdfWriter>());
        QQuickItem *sheet = showSheet();
        QVERIFY(sheet);
        PaletteSharer sharer(&m_services->sharing());
        QSignalSpy handedOver(&sharer, &PaletteSharer::handedOver);
        // The message has a double space in it, which must arrive at the share service unchanged.
        shareAndWait(sharer, sheet, QStringLiteral("Here's the palette I created:  My Blues!"));
        QCOMPARE(handedOver.count(), 1);
        // The signal carries the path of the file, the same one the service receives.
        QCOMPARE(handedOver.at(0).at(0).toString(), sharedFile());
        QCOMPARE(m_share->shares(),
            (QList<QPair<QString, QString>> {
                { sharedFile(), "Here's the palette I created:  My Blues!" } }));

        // 800 × 1000 at three pixels a unit.
        const QImage captured = recorded.image();
        QCOMPARE(captured.size(), QSize(2400, 3000));
        // One page of the image's size in points.
        const QString info = runTool(QStringLiteral("pdfinfo"), { sharedFile() });
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+2400 x 3000 pts"))),
            qPrintable(info));
        // The image is kept losslessly: not JPEG, and pixel for pixel the
        // captured one.
        const QString images
            = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), sharedFile() });
        QVERIFY2(
            images.contains(QRegularExpression(QStringLiteral("2400\\s+3000\\s+rgb\\s+3\\s+8\\s+image"))),
            qPrintable(images));
        const QString prefix = m_folder->filePath(QStringLiteral("extracted"));
        // pdfimages appends a number to the prefix, starting with 000, and with -png writes the
        // embedded image without loss.
        runTool(QStringLiteral("pdfimages"), { QStringLiteral("-png"), sharedFile(), prefix });
        const QImage extracted(prefix + QStringLiteral("-000.png"));
        QCOMPARE(extracted.size(), captured.size());
        // Both are brought to one format first, so the comparison is about pixels and not about
        // how each image stores them.
        QCOMPARE(
            extracted.convertToFormat(QImage::Format_RGB32), captured.convertToFormat(QImage::Format_RGB32));
        // What was captured is the sheet: a stripe's color at its middle.
        QCOMPARE(captured.pixelColor(100, 48 + 150).rgb(), QColor::fromHslF(0, 0.7, 0.5).rgb());
    }

    void captureSizes_data()
    {
        QTest::addColumn<QSizeF>("sheet");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("whole units") << QSizeF(100, 40) << QSize(300, 120);
        // 100.2 units times 3 is 300.6 and becomes 301; 50.1 times 3 is 150.3 and becomes 151.
        // Rounding down would cut off the last row and column.
        QTest::newRow("fractions round up") << QSizeF(100.2, 50.1) << QSize(301, 151);
        // An item without width has nothing to render. The capture must still answer, with a null
        // image.
        QTest::newRow("not laid out") << QSizeF(0, 40) << QSize(0, 0);
    }

    void captureSizes()
    {
        QFETCH(QSizeF, sheet);
        QFETCH(QSize, pixels);
        QuickSheetCapture capture;
        QQuickItem *item = showPage(sheet.width(), sheet.height());
        QVERIFY(item);
        const std::optional<QImage> image = captured(capture, item);
        QVERIFY(image);
        QCOMPARE(image->size(), pixels);
        // Only the row without pixels may give a null image.
        QCOMPARE(image->isNull(), pixels.isEmpty());
    }

    void captureOfAnItemInNoWindow()
    {
        QuickSheetCapture capture;
        QQuickItem loose;
        // The item has a size, so the missing window is the only reason to fail.
        loose.setSize({ 100, 100 });
        std::optional<QImage> image;
        capture.capture(&loose, 3.0, std::chrono::milliseconds(0),
            [&image](const QImage &captured) { image = captured; });
        // Waits for the answer itself: a capture that cannot work must still call back, or the
        // sharer would stay busy.
        QTRY_VERIFY(image);
        QVERIFY(image->isNull());
    }

    // A page taller than one rendering may be is taken in strips; joined,
    // they are the page rendered in one piece, seams included.
    void stripsJoinIntoOneRendering()
    {
        QQuickItem *page = showPage(300, 400);
        QVERIFY(page);
        // The second argument limits the height of one rendering in pixels. 100,000 is far above
        // the 1,200 needed, so this capture takes the page in one piece.
        QuickSheetCapture whole(QuickSheetCapture::defaultGrabTimeout, 100000);
        const std::optional<QImage> reference = captured(whole, page);
        QVERIFY(reference);
        QCOMPARE(reference->size(), QSize(900, 1200));

        // 33 units a strip: seams every 99 pixels, through cards and text.
        QuickSheetCapture strips(QuickSheetCapture::defaultGrabTimeout, 100);
        const std::optional<QImage> joined = captured(strips, page);
        QVERIFY(joined);
        QCOMPARE(joined->size(), reference->size());
        // Seams lie at 99, 198 and so on up to 1,188; the last strip has only the 12 rows that
        // remain of 1,200.
        for (int seam = 99; seam < joined->height(); seam += 99) {
            // The last row of one strip and the first row of the next, where a gap, an overlap or
            // blurred edges would show.
            for (const int y : { seam - 1, seam }) {
                const auto *expected = reinterpret_cast<const QRgb *>(reference->constScanLine(y));
                const auto *actual = reinterpret_cast<const QRgb *>(joined->constScanLine(y));
                // Checked before the whole image, so that a bad seam is reported with its row
                // number.
                QVERIFY2(std::equal(expected, expected + reference->width(), actual),
                    qPrintable(QString::number(y)));
            }
        }
        QCOMPARE(*joined, *reference);
        // The frame is left as it was found.
        QCOMPARE(page->position(), QPointF(0, 0));
        QCOMPARE(page->parentItem()->size(), page->size());
    }

    // Each page of the sheet becomes a PDF page of its own size, the
    // tallest 14,400 pt, in one document.
    void aTallSheetBecomesPages()
    {
        auto capture = std::make_unique<QuickSheetCapture>();
        start(std::move(capture), std::make_shared<FlatePdfWriter>());
        // The first page has the greatest height allowed: 14,400 points at three a unit make 4,800
        // units. The others become 6,000 and 300 points high, so each page must keep its own size.
        QQuickItem *sheet = showSheet(400, { PaletteSharer::maxPageHeight, 2000, 100 });
        QVERIFY(sheet);
        PaletteSharer sharer(&m_services->sharing());
        QSignalSpy failed(&sharer, &PaletteSharer::failed);
        shareAndWait(sharer, sheet);
        // The signal's text is read only if there is one, since at(0) on an empty spy would be out
        // of range.
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
        // With a page range pdfinfo prints the size of each page and not just of the first. A last
        // page beyond the end does no harm, and the total is checked separately.
        const QString info = runTool(QStringLiteral("pdfinfo"),
            { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9"),
                sharedFile() });
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+1200 x 14400 pts"))),
            qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+1200 x 6000 pts"))),
            qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+3 size:\\s+1200 x 300 pts"))),
            qPrintable(info));
        // One lossless image a page, the sheet's own pixels.
        const QString prefix = m_folder->filePath(QStringLiteral("extracted"));
        runTool(QStringLiteral("pdfimages"), { QStringLiteral("-png"), sharedFile(), prefix });
        const QImage last(prefix + QStringLiteral("-002.png"));
        QCOMPARE(last.size(), QSize(1200, 300));
        // Margins of 16 units are 48 pixels, and a stripe is (100 - 32) / 9, about 7.6 units or 22
        // pixels, high. Row 60 therefore lies in the first stripe, which runs from 48 to about 70.
        QCOMPARE(last.pixelColor(100, 60).rgb(), QColor::fromHslF(0, 0.7, 0.5).rgb());
        // Three images for three pages: the strips of the tall page were joined before they
        // reached the PDF.
        QVERIFY(!QFile::exists(prefix + QStringLiteral("-003.png")));
    }

    // A write that fails halfway takes its file away with it, so the share
    // folder is not left full; an earlier share's file is gone as well.
    void aFailedWriteLeavesNoFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("notice");
        // The system's own text for EFBIG, the error that the lowered file size limit causes.
        QTest::newRow("disk full") << "disk"
                                   << "File too large";
        QTest::newRow("PDF fails after a page") << "pdf"
                                                << "The PDF could not be written";
    }

    void aFailedWriteLeavesNoFile()
    {
        QFETCH(QString, failure);
        QFETCH(QString, notice);
        // The disk row needs a writer that really fills a file; the other one needs the fake,
        // which can be told to fail.
        start(nullptr,
            failure == "disk" ? std::shared_ptr<const PdfWriter>(std::make_shared<FlatePdfWriter>())
                              : nullptr);
        PaletteSharer sharer(&m_services->sharing());
        // A first share that succeeds leaves a file, so the test can show that the failing one
        // removes that as well.
        shareAndWait(sharer, showSheet(10, { 10 }));
        QVERIFY(QFile::exists(sharedFile()));
        m_share->finish();

        // Created after the first share, so it counts only the second.
        QSignalSpy failed(&sharer, &PaletteSharer::failed);
        QQuickItem *sheet = showSheet(800, { 1000, 1000 });
        QVERIFY(sheet);
        // Each branch makes the second share fail at another point: in the PDF writer, or in the
        // file underneath it. The size limit ends with its own block, before the results are
        // checked.
        if (failure == "pdf") {
            m_writer->failWith("The PDF could not be written");
            shareAndWait(sharer, sheet);
        } else {
            // A file may not grow past 512 bytes: what a full disk does to a write.
            const FileSizeLimit limit(512);
            shareAndWait(sharer, sheet);
        }
        QCOMPARE(failed.count(), 1);
        QVERIFY2(failed.at(0).at(0).toString().contains(notice), qPrintable(failed.at(0).at(0).toString()));
        // Hidden entries are listed too, so a temporary file left behind would also be found. The
        // check is repeated for a while, as the folder need not be empty at the moment busy ends.
        QTRY_COMPARE(QDir(shareFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }

    void sharingAgainReplacesTheOneFile()
    {
        start();
        PaletteSharer sharer(&m_services->sharing());
        // The first sheet is larger than the second, so a file that was overwritten without being
        // cut would keep bytes of the first.
        QQuickItem *sheet = showSheet(100, { 40 });
        QVERIFY(sheet);
        shareAndWait(sharer, sheet);
        QVERIFY(contentOf(sharedFile()).startsWith(FakePdfWriter::marker));
        m_share->finish();
        // Shows a new window with a new sheet; the earlier sheet must not be used after this.
        sheet = showSheet(10, { 10 });
        QVERIFY(sheet);
        shareAndWait(sharer, sheet);

        // Exactly one entry, hidden ones included: no numbered copies and no temporary file.
        QCOMPARE(QDir(shareFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { "palette.pdf" });
        const QByteArray second = contentOf(sharedFile());
        QVERIFY(second.startsWith(FakePdfWriter::marker));
        // The fake writes its marker and then the page's size in pixels: 10 units at three pixels
        // each give 30x30.
        QCOMPARE(second.mid(qstrlen(FakePdfWriter::marker)), QByteArray("30x30"));
        // The folder is open to its owner alone, and the file can be read and written by its owner
        // alone. The mask removes the file type from the mode.
        QCOMPARE(modeOf(shareFolder()) & 07777, mode_t(0700));
        QCOMPARE(modeOf(sharedFile()) & 07777, mode_t(0600));
    }

    void withoutARuntimeFolderTheApplicationFolderHoldsIt()
    {
        m_environment->unset("XDG_RUNTIME_DIR");
        // Redirects the fallback into the temporary folder as well, so the test does not write to
        // the user's own data.
        m_environment->set("XDG_DATA_HOME", QFile::encodeName(m_folder->filePath(QStringLiteral("data"))));
        const QString expected
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/share");
        // Makes sure the redirection worked before anything is created there.
        QVERIFY(expected.startsWith(m_folder->path()));
        QCOMPARE(privateShareFolder(), expected);
        // The folder did not exist before, so asking for it has also created it, with a private
        // mode.
        QCOMPARE(modeOf(expected) & 07777, mode_t(0700));
        PrivateShareFile file(expected, QStringLiteral("palette.pdf"));
        // PrivateShareFile is used directly here, without a sharer: bytes are written, and commit
        // then puts them under the final name.
        file.write("x", 1);
        file.commit();
        QCOMPARE(file.path(), expected + QStringLiteral("/palette.pdf"));
        QCOMPARE(contentOf(file.path()), QByteArray("x"));
    }

    void unsafePlacesAreRefused_data()
    {
        // Each row carries a function that prepares the trap. It runs once the folders exist and
        // before the share begins.
        QTest::addColumn<std::function<void(const QString &runtime, const QString &outside)>>("plant");
        QTest::addColumn<QString>("notice");
        using Plant = std::function<void(const QString &, const QString &)>;
        // The folder itself is private here, so the link at the file is the only thing left to
        // refuse. Following it would overwrite the victim outside.
        QTest::newRow("a link at the file") << Plant([](const QString &runtime, const QString &outside) {
            QDir().mkdir(runtime + "/huelark");
            QFile::setPermissions(
                runtime + "/huelark", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::link(outside + "/victim", runtime + "/huelark/palette.pdf");
        }) << QStringLiteral("/huelark/palette.pdf is a symbolic link; it was not followed.");
        // The target is a folder of the same owner with mode 0700, so the link itself must be the
        // reason for the refusal.
        QTest::newRow("a link as the folder") << Plant([](const QString &runtime, const QString &outside) {
            QFile::link(outside, runtime + "/huelark");
        }) << QStringLiteral("/huelark is not a private folder");
        // The mode is set with chmod because the one mkdir gives depends on the umask.
        QTest::newRow("a folder open to others") << Plant([](const QString &runtime, const QString &) {
            QDir().mkdir(runtime + "/huelark");
            ::chmod(QFile::encodeName(runtime + "/huelark").constData(), 0755);
        }) << QStringLiteral("/huelark is not a private folder");
        // Opening a pipe for writing can block until somebody reads from it. The share must end
        // with an error here, not hang.
        QTest::newRow("a pipe at the file") << Plant([](const QString &runtime, const QString &) {
            QDir().mkdir(runtime + "/huelark");
            QFile::setPermissions(
                runtime + "/huelark", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            ::mkfifo(QFile::encodeName(runtime + "/huelark/palette.pdf").constData(), 0600);
        }) << QStringLiteral("/huelark/palette.pdf could not be written:");
    }

    void unsafePlacesAreRefused()
    {
        QFETCH(std::function<void(const QString &, const QString &)>, plant);
        QFETCH(QString, notice);
        // Lies beside the runtime folder, so everything planted is removed together with the
        // temporary folder.
        const QString outside = m_folder->filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkdir(outside));
        QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            // The block closes the file, so its content is written out before the trap is set.
            QFile victim(outside + QStringLiteral("/victim"));
            QVERIFY(victim.open(QIODevice::WriteOnly));
            victim.write("keep me");
        }
        plant(runtimeFolder(), outside);

        start();
        PaletteSharer sharer(&m_services->sharing());
        QSignalSpy failed(&sharer, &PaletteSharer::failed);
        shareAndWait(sharer, showSheet(10, { 10 }));
        QCOMPARE(failed.count(), 1);
        const QString text = failed.at(0).at(0).toString();
        // The notice begins with the full path, so the user can see which place was refused.
        QVERIFY2(
            text.startsWith(QStringLiteral("Error during sharing: ") + runtimeFolder()), qPrintable(text));
        QVERIFY2(text.contains(notice), qPrintable(text));
        QCOMPARE(m_services->notices().text(), text);
        // A refused file must not reach the share service.
        QVERIFY(m_share->shares().isEmpty());
        // Nothing outside was touched.
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList { "victim" });
        QCOMPARE(contentOf(outside + QStringLiteral("/victim")), QByteArray("keep me"));
    }

    void failuresBecomeNotices_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no capture") << "en"
                                    << "capture"
                                    << "Error during sharing: Exception: Screenshot capture failed.";
        // The prefix and the capture message are both translated.
        QTest::newRow("no capture, Italian")
            << "it"
            << "capture"
            << "Errore durante la condivisione: Exception: La cattura dello screenshot è fallita.";
        QTest::newRow("no PDF") << "en"
                                << "pdf"
                                << "Error during sharing: The PDF could not be written";
        QTest::newRow("share facility")
            << "en"
            << "share"
            << "Error during sharing: The e-mail could not be prepared: no portal";
        // Only the prefix is translated; the text after it comes from the service and is shown as
        // it is.
        QTest::newRow("share facility, Italian")
            << "it"
            << "share"
            << "Errore durante la condivisione: The e-mail could not be prepared: no portal";
    }

    void failuresBecomeNotices()
    {
        QFETCH(QString, language);
        QFETCH(QString, failure);
        QFETCH(QString, notice);
        start();
        // Set once the services exist and before the share, so the notice is made in the row's
        // language.
        m_services->localeProvider().setLocale(language);
        m_capture->setFailing(failure == "capture");
        if (failure == "pdf")
            m_writer->failWith("The PDF could not be written");
        QQuickItem *sheet = showSheet(10, { 10 });
        QVERIFY(sheet);
        PaletteSharer sharer(&m_services->sharing());
        QSignalSpy busy(&sharer, &PaletteSharer::busyChanged);
        QSignalSpy failed(&sharer, &PaletteSharer::failed);
        QSignalSpy finished(&sharer, &PaletteSharer::finished);
        sharer.share(sheet, QStringLiteral("Hi"));
        QVERIFY(sharer.busy());
        QTRY_VERIFY(!sharer.busy());
        // Once when the share starts and once when it ends on this side.
        QCOMPARE(busy.count(), 2);
        // The hand-over has worked and busy is already over. A failure that the service reports
        // later must still become this sharer's failure and notice.
        if (failure == "share") {
            QCOMPARE(m_share->shares().size(), 1);
            QVERIFY(failed.isEmpty());
            m_share->fail(QStringLiteral("The e-mail could not be prepared: no portal"));
        }
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), notice);
        QCOMPARE(m_services->notices().text(), notice);
        QVERIFY(finished.isEmpty());
        // The capture was asked as the flow says.
        QCOMPARE(m_capture->lastRequest().item.data(), pageOf(sheet));
        QCOMPARE(m_capture->lastRequest().pixelRatio, 3.0);
        QCOMPARE(m_capture->lastRequest().delay, std::chrono::milliseconds(20));
    }

    // What a page freed goes back to the system before the next page is
    // captured: with OpenGL the heap otherwise keeps about a strip a page.
    void freedMemoryIsGivenBackBetweenPages()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        // Another allocator, or the one the address sanitizer puts in its place, treats freed
        // memory in its own way, so the readings would prove nothing.
        QSKIP("Only glibc's own heap keeps freed memory this way");
#else
        auto capture = std::make_unique<HeapFreeingCapture>();
        HeapFreeingCapture &freeing = *capture;
        start(std::move(capture));
        // Two pages are the least that is needed: the memory is freed at the first and measured
        // again at the second.
        QQuickItem *sheet = showSheet(100, { 100, 100 });
        QVERIFY(sheet);
        PaletteSharer sharer(&m_services->sharing());
        shareAndWait(sharer, sheet);
        QCOMPARE(freeing.resident().size(), 2);
        // At least half of the 64 MB must be gone: from 200 MB at the first page to under 168 MB
        // at the second. The other half leaves room for memory the process takes in between.
        QVERIFY2(freeing.resident().at(1) < freeing.resident().at(0) - HeapFreeingCapture::freedBytes / 2,
            qPrintable(QStringLiteral("%1 bytes resident at the first page, %2 at the second")
                           .arg(freeing.resident().at(0))
                           .arg(freeing.resident().at(1))));
#endif
    }

    void aSecondShareWhileBusyIsIgnored()
    {
        start();
        QQuickItem *sheet = showSheet(10, { 10 });
        QVERIFY(sheet);
        PaletteSharer sharer(&m_services->sharing());
        QSignalSpy finished(&sharer, &PaletteSharer::finished);
        sharer.share(sheet, QStringLiteral("one"));
        // Called before the event loop runs, so the first share cannot have ended. The second is
        // dropped, not queued: one capture, one hand-over, and the first message.
        sharer.share(sheet, QStringLiteral("two"));
        QTRY_VERIFY(!sharer.busy());
        QCOMPARE(m_capture->count(), 1);
        QCOMPARE(m_share->shares().size(), 1);
        QCOMPARE(m_share->shares().front().second, QStringLiteral("one"));
        m_share->finish();
        // Finished follows the service's own finish and not the hand-over.
        QCOMPARE(finished.count(), 1);
        // The share is over: a later finish of the service is not ours.
        m_share->finish();
        QCOMPARE(finished.count(), 1);
    }

    void theWindowKeepsRunningWhileThePdfIsWritten()
    {
        start();
        // The fake writer now waits inside its write until it is released, which stands for a PDF
        // that takes long.
        m_writer->hold();
        QQuickItem *sheet = showSheet(10, { 10 });
        QVERIFY(sheet);
        PaletteSharer sharer(&m_services->sharing());
        int ticks = 0;
        QTimer timer;
        // The timer fires on the window's thread, so its ticks stop if that thread is blocked.
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(1);
        sharer.share(sheet, QStringLiteral("Hi"));
        // Waits until the writer is really inside its write, so the ticks counted from here fall
        // within it.
        QTRY_VERIFY(m_writer->entered());
        const int before = ticks;
        // More than three further ticks show that the event loop keeps turning during the write.
        QTRY_VERIFY(ticks > before + 3);
        QVERIFY(sharer.busy());
        // Nothing is handed over while the file is unfinished.
        QVERIFY(m_share->shares().isEmpty());
        m_writer->release();
        QTRY_VERIFY(!sharer.busy());
        QCOMPARE(m_share->shares().size(), 1);
    }
};

// Windows and items are shown, so a full GUI application is needed here.
QTEST_MAIN(TestPaletteSharer)
#include "tst_palette_sharer.moc"
