/*
 * Runs the program's start-up against a throwaway home folder and checks what it creates, what it
 * refuses and how it reports damaged files. Each test gets an emptied home through the
 * environment, calls startUp() and inspects the returned context. The damage tests first leave a
 * broken preferences file or store behind, start again, and hand the result to the notice
 * functions, whose texts are read from a NoticeQueue. A live context keeps its folder claimed, so
 * an earlier one has to be gone before the next start-up can succeed.
 */
#include "app/language/translation_switcher.h"
#include "app/notices/notice_queue.h"
#include "app/notices/store_notices.h"
#include "app/runtime/worker_executor.h"
#include "app/startup/startup.h"
#include "core/models/palette_item.h"
#include "core/store/store.h"
#include "environment_guard.h"
#include "manual_clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace huelark;

class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Optional, so that init() can begin a new guard and cleanup() can end it around each test.
    std::optional<EnvironmentGuard> m_environment;
    TranslationSwitcher m_translations { nullptr };

    static AppContext startUp()
    {
        // The caller owns the context, and with it the claim on the folder, so the result has to
        // be kept for as long as the run is meant to last.
        AppContext context;
        runStartup(context);
        return context;
    }

private slots:
    void init()
    {
        // This removes the folder itself along with its contents, so it has to be made again.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        m_environment.emplace();
        m_environment->set("HOME", m_home.path().toUtf8());
        // If this were set it would take precedence over HOME, and the data would not land in
        // .local/share under the test's home.
        m_environment->unset("XDG_DATA_HOME");
    }

    void cleanup() { m_environment.reset(); }

    void initTestCase() { m_translations.apply(QStringLiteral("en")); }

    void createsTheFolderOpensTheStoreAndWritesNoPreferences()
    {
        const AppContext context = startUp();
        const QString expected = m_home.path() + "/.local/share/Huelark";
        QCOMPARE(context.appSupportDirectory, expected);
        QVERIFY(QDir(expected).exists());
        QVERIFY(!QFile::exists(expected + "/preferences.json"));
        QVERIFY(context.preferences);
        QVERIFY(context.paletteItems);
        // The lookup by name and the context's own pointer have to lead to the same store object.
        QCOMPARE(context.stores->storeByName("PALETTE_ITEMS"), context.paletteItems);

        huelark::ManualClock clock;
        huelark::NoticeQueue notices(clock);
        noticeDamagedPreferences(*context.preferences, notices);
        QVERIFY(!notices.showing()); // sound preferences: nothing to tell
    }

    void aSecondHuelarkOnTheSameFolderIsTurnedAway()
    {
        // Keeping this context alive is what makes the second start-up fail.
        const AppContext first = startUp();
        try {
            startUp();
            QFAIL("expected a start-up error");
        } catch (const StartupError &error) {
            QVERIFY2(error.message().contains("another Huelark", Qt::CaseInsensitive),
                qPrintable(error.message()));
            QCOMPARE(error.path(), first.appSupportDirectory);
        }
    }

    void damagedPreferencesAreMovedAsideAndStartUpGoesOn()
    {
        const QString folder = m_home.path() + "/.local/share/Huelark";
        QDir().mkpath(folder);
        QFile file(folder + "/preferences.json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The JSON breaks off after the colon, so it cannot be parsed.
        file.write("{\"huelark.themeMode\":");
        file.close();

        const AppContext context = startUp();
        QCOMPARE(context.preferences->readInt("themeMode"), std::nullopt);
        // The pattern matches the original name as well as the damaged copy's. A single match with
        // the longer name therefore shows that the file was moved, not copied.
        const QStringList left = QDir(folder).entryList({ "preferences*" }, QDir::Files);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.front().startsWith("preferences.json.damaged-"));

        // The user hears of it once, with where the damaged copy is.
        huelark::ManualClock clock;
        huelark::NoticeQueue notices(clock);
        noticeDamagedPreferences(*context.preferences, notices);
        QVERIFY(notices.showing());
        // The notice on show is not part of this count, so zero means that no second one waits
        // behind it.
        QCOMPARE(notices.pendingCount(), 0);
        QVERIFY2(notices.text().endsWith(folder + "/" + left.front()), qPrintable(notices.text()));
    }

    // Saves four palettes in a first run, then damages the store file.
    void saveFourAndDamage(const QString &damage)
    {
        // The file size after each append, so frameEnds[i] is where record i ends and record i + 1
        // begins.
        std::vector<qint64> frameEnds;
        QString storeFile;
        {
            // The inner block ends the first run, so the store is let go before the file is
            // damaged and the caller starts up again.
            const AppContext context = startUp();
            storeFile = context.appSupportDirectory + "/palette_items.hls";
            for (int i = 0; i < 4; ++i) {
                bool written = false;
                auto item = std::make_shared<PaletteItem>(
                    "id" + std::to_string(i), DateTime {}, false, std::nullopt, "[]");
                context.paletteItems->appendRecord(item, [&written](std::exception_ptr error) {
                    QVERIFY(!error);
                    written = true;
                });
                // The write completes later, through the event loop. Waiting keeps "written" alive
                // for the callback and makes sure that the size read next includes this record.
                QTRY_VERIFY(written);
                frameEnds.push_back(QFileInfo(storeFile).size());
            }
        }
        QFile file(storeFile);
        // ReadWrite keeps the content, while WriteOnly alone would empty the file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        const auto flip = [&file](qint64 at, char bit) {
            QVERIFY(file.seek(at));
            char byte = 0;
            QVERIFY(file.getChar(&byte));
            // Reading moved the position on by one byte, so it is set back to overwrite the same
            // byte.
            QVERIFY(file.seek(at));
            QVERIFY(file.putChar(char(byte ^ bit)));
        };
        // A torn file loses its last 3 bytes, which cuts into the fourth frame only. "flip" hits
        // the middle of the second frame. "length" changes the byte at offset 2 of that frame with
        // mask 0x10, which is bit 2 * 8 + 4 = 20. "repeated bytes" appends 4 * 262144 bytes, one
        // mebibyte. "none" matches no branch and leaves the file whole.
        if (damage == "torn")
            QVERIFY(file.resize(frameEnds[3] - 3));
        else if (damage == "flip")
            flip((frameEnds[0] + frameEnds[1]) / 2, 0x10);
        else if (damage == "length")
            flip(frameEnds[0] + 2, 0x10); // bit 20
        else if (damage == "repeated bytes")
            QVERIFY(file.seek(file.size()) && file.write(QByteArray("\x08\0\0\0", 4).repeated(1 << 18)) > 0);
    }

    void aDamagedStoreIsToldOnceWithItsCopy_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("kept");
        QTest::newRow("sound") << "none"
                               << "" << 4;
        // A crash during a write leaves a torn last frame: nothing was lost.
        QTest::newRow("torn last frame") << "torn"
                                         << "" << 3;
        // The third and fourth are intact behind the damaged second.
        QTest::newRow("flipped bit in the second of four") << "flip"
                                                           << "2 saved palettes could not be read." << 1;
        // The flip changes the stored length by 2^20 = 1048576, so that length no longer leads to
        // the third frame. The two palettes behind it still have to be counted.
        QTest::newRow("bit 20 of the second's length") << "length"
                                                       << "2 saved palettes could not be read." << 1;
        // The four real records stand before the added bytes and are all kept, so the notice gives
        // no number.
        QTest::newRow("a mebibyte of 08 00 00 00 behind") << "repeated bytes"
                                                          << "Some saved palettes could not be read." << 4;
    }

    void aDamagedStoreIsToldOnceWithItsCopy()
    {
        QFETCH(QString, damage);
        QFETCH(QString, told);
        QFETCH(int, kept);
        saveFourAndDamage(damage);

        const AppContext context = startUp();
        huelark::ManualClock clock;
        huelark::NoticeQueue notices(clock);
        WorkerExecutor worker;
        noticeStoreDamage(context.paletteItems, notices, worker);
        QCOMPARE(context.paletteItems->recordCount(), std::size_t(kept));
        QCOMPARE(notices.showing(), !told.isEmpty());
        // The sound and the torn store end here, as they give no notice.
        if (told.isEmpty())
            return;
        const QStringList copies
            = QDir(context.appSupportDirectory).entryList({ "palette_items.hls.damaged-*" });
        QCOMPARE(copies.size(), 1);
        QVERIFY2(notices.text().startsWith(told), qPrintable(notices.text()));
        QVERIFY2(notices.text().endsWith(context.appSupportDirectory + "/" + copies.front()),
            qPrintable(notices.text()));
        QCOMPARE(notices.actionLabel(), QStringLiteral("Recover"));
        QVERIFY(notices.persistent()); // the offer does not time out
    }

    void recoverPutsBackTheCopysPalettes_data()
    {
        QTest::addColumn<bool>("copyGone");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("records");
        // One record survives the damage; recovering two makes three, and without the copy it
        // stays at one.
        QTest::newRow("copy there") << false << "2 palettes recovered" << 3;
        QTest::newRow("copy gone") << true << "The palettes could not be recovered: " << 1;
    }

    void recoverPutsBackTheCopysPalettes()
    {
        QFETCH(bool, copyGone);
        QFETCH(QString, told);
        QFETCH(int, records);
        saveFourAndDamage("flip");
        const AppContext context = startUp();
        huelark::ManualClock clock;
        huelark::NoticeQueue notices(clock);
        WorkerExecutor worker;
        noticeStoreDamage(context.paletteItems, notices, worker);
        // Removed after the notice has made its offer, so the failure comes when the action is
        // pressed.
        if (copyGone)
            QVERIFY(QFile::remove(QString::fromStdString(context.paletteItems->damage()->copy.string())));
        std::vector<StoreKey> changed;
        // Subscribed after start-up, so only the changes made by the recovery are collected.
        context.paletteItems->subscribe(
            [&changed](const StoreChange &change) { changed.push_back(change.key); });

        notices.pressAction();
        // The recovery ends after pressAction() has returned, so the new text is waited for.
        QTRY_VERIFY2(notices.text().startsWith(told), qPrintable(notices.text()));
        QCOMPARE(context.paletteItems->recordCount(), std::size_t(records));
        // One change for each recovered record: 3 - 1 = 2, or none when the copy is gone.
        QCOMPARE(changed.size(), std::size_t(records - 1));
        // The damaged id1 stays lost and the others keep their order, id0, id2, id3, so index 2
        // holds id3.
        if (!copyGone)
            QCOMPARE(context.paletteItems->recordAt<PaletteItem>(2)->id(), std::string("id3"));
    }

    void failuresNameWhatAndWhere()
    {
        // init() has already unset XDG_DATA_HOME, so nothing is left to derive the folder from.
        m_environment->unset("HOME");
        try {
            startUp();
            QFAIL("expected a start-up error");
        } catch (const StartupError &error) {
            QCOMPARE(error.message(), QStringLiteral("Unable to get application support directory"));
        }

        m_environment->set("HOME", m_home.path().toUtf8());
        QDir().mkpath(m_home.path() + "/.local");
        // A plain file stands where a folder is needed, so the data folder below it cannot be
        // created.
        QFile blocker(m_home.path() + "/.local/share");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        try {
            startUp();
            QFAIL("expected a start-up error");
        } catch (const StartupError &error) {
            QCOMPARE(error.path(), m_home.path() + "/.local/share/Huelark");
            QVERIFY(error.message().endsWith(error.path()));
        }
    }
};

// No window is shown, so a core application is enough; it provides the event loop that the QTRY
// checks run.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
