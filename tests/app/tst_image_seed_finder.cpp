// The image seeds of the generator's "From image…" on the real worker
// executor: what an image gives, its progress, files that are not images,
// and a second file opened while the first is read.
#include "app/palettes/image_seed_finder.h"
#include "app/runtime/worker_executor.h"
#include "test_app_services.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace huelark;

// init gives each test its own services, and with them its own worker. The finders are locals of
// the tests, so they are gone before cleanup destroys the worker they point to.
class TestImageSeedFinder : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestAppServices> m_app;

    static QUrl testImage(const char *name)
    {
        return QUrl::fromLocalFile(QStringLiteral(HUELARK_TEST_DATA_DIR "/images/") + QLatin1String(name));
    }

    // QTRY_VERIFY runs the event loop while it waits, so what the worker sends back to this thread
    // can be delivered. A plain blocking wait would not allow that.
    static void waitUntilDone(ImageSeedFinder &finder) { QTRY_VERIFY(!finder.busy()); }

private slots:
    void init() { m_app = std::make_unique<test::TestAppServices>(); }
    void cleanup() { m_app.reset(); }

    void anImageGivesItsSeedsAPreviewAndProgressToTheEnd()
    {
        ImageSeedFinder finder;
        finder.setWorker(&m_app->services().worker());
        // Attached before open, so that the earliest progress steps are counted too.
        QSignalSpy progress(&finder, &ImageSeedFinder::progressChanged);
        finder.open(testImage("four_blocks.png"));
        // Checked before the event loop runs again: open only starts the work, but the busy state
        // and the file name are there at once.
        QVERIFY(finder.busy());
        QCOMPARE(finder.fileName(), QStringLiteral("four_blocks.png"));
        waitUntilDone(finder);
        // The comparison is ordered, so the seeds must also come in this sequence.
        const QVariantList expected = { QColor(0xD3, 0x2F, 0x2F), QColor(0x19, 0x76, 0xD2),
            QColor(0x38, 0x8E, 0x3C), QColor(0xFB, 0xC0, 0x2D) };
        QCOMPARE(finder.seeds(), expected);
        QCOMPARE(finder.error(), QString());
        QCOMPARE(finder.preview().size(), QSize(160, 160));
        QCOMPARE(finder.progress(), 1.0);
        QVERIFY(progress.count() > 5);
    }

    void aFileThatIsNotAnImageSaysSo()
    {
        QTemporaryDir dir;
        // The name ends in .png but the content is text, so the error has to come from reading the
        // file and not from its extension.
        QFile text(dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not an image");
        text.close();
        ImageSeedFinder finder;
        finder.setWorker(&m_app->services().worker());
        finder.open(QUrl::fromLocalFile(text.fileName()));
        waitUntilDone(finder);
        QCOMPARE(finder.error(), QStringLiteral("it is not an image that can be read"));
        QVERIFY(finder.seeds().isEmpty());
        QVERIFY(finder.preview().isNull());

        // A folder opened on the same finder must also end with busy false and some error; the
        // wording is left open here.
        finder.open(QUrl::fromLocalFile(dir.path()));
        waitUntilDone(finder);
        QVERIFY(!finder.error().isEmpty());
    }

    void theLastFileOpenedIsTheOneShown()
    {
        ImageSeedFinder finder;
        finder.setWorker(&m_app->services().worker());
        // Watches both opens, so a result delivered for the first file would raise the count to 2.
        QSignalSpy results(&finder, &ImageSeedFinder::resultChanged);
        finder.open(testImage("photo_like.png"));
        // Follows at once, without a return to the event loop, so the first file is replaced
        // before its result has been shown.
        finder.open(testImage("two_colors.png"));
        waitUntilDone(finder);
        // The finder may be done while the first file's job is still running. Waiting for the
        // worker and then processing events gives a late result its chance to arrive, and without
        // both steps the count below could pass too early.
        m_app->services().worker().waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(results.count(), 1);
        QCOMPARE(finder.fileName(), QStringLiteral("two_colors.png"));
        // The extra parentheses keep the commas in the braces from being read as further macro
        // arguments.
        QCOMPARE(finder.seeds(), (QVariantList { QColor(0x67, 0x50, 0xA4), QColor(0xFF, 0xEB, 0x3B) }));
    }
};

QTEST_GUILESS_MAIN(TestImageSeedFinder)
#include "tst_image_seed_finder.moc"
