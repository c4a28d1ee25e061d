/*
 * Runs start-up against a throw-away home folder and checks the files it leaves, the context it
 * returns and the notices that follow from damage. Every test begins with an emptied home and a
 * fresh environment guard, so the data folder comes out as .local/share/Huelark below that home.
 * The damage tests prepare or alter files before a start-up, hand the resulting context to a
 * notice function and then read the queue. A living context keeps its folder taken, so a test that
 * starts twice must first let the earlier one go, unless being turned away is what it checks.
 */
#include "environment_guard.h"
#include "l10n/translation_switcher.h"
#include "models/palette_item.h"
#include "notices/notice_queue.h"
#include "notices/store_notices.h"
#include "startup/startup.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace huelark;

class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Optional so that init() can build a new guard for each test and cleanup() can end it before
    // the next one.
    std::optional<EnvironmentGuard> m_environment;
    TranslationSwitcher m_translations { nullptr };

    static AppContext startUp()
    {
        AppContext context;
        runStartup(context);
        return context;
    }

private slots:
    void init()
    {
        // One temporary folder serves all tests, so leftovers such as damaged copies or the
        // blocking file would otherwise reach the next test. The call removes the folder itself
        // too, hence the mkpath.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        m_environment.emplace();
        m_environment->set("HOME", m_home.path().toUtf8());
        // By the XDG convention this variable takes precedence over $HOME/.local/share. A value
        // inherited from the desktop session would break the paths expected below.
        m_environment->unset("XDG_DATA_HOME");
    }

    void cleanup() { m_environment.reset(); }

    // Runs once, before the first init(). The texts compared in these tests are the English ones.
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
        QCOMPARE(context.stores->storeByName("PALETTE_ITEMS"), context.paletteItems);

        huelark::NoticeQueue notices;
        noticeDamagedPreferences(*context.preferences, notices);
        QVERIFY(!notices.showing()); // sound preferences: nothing to tell
    }

    void aSecondHuelarkOnTheSameFolderIsTurnedAway()
    {
        // Must stay alive until the end of the test: it is this context that makes the second
        // start-up fail.
        const AppContext first = startUp();
        try {
            startUp();
            // Reached only if startUp() returns normally, which would mean two programs share one
            // folder.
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
        // JSON that stops after the colon, so it cannot be parsed.
        file.write("{\"huelark.themeMode\":");
        file.close();

        const AppContext context = startUp();
        QCOMPARE(context.preferences->readInt("themeMode"), std::nullopt);
        // The pattern matches the original name as well as the damaged copy. One hit with the
        // damaged prefix therefore proves both that the file was renamed and that no new
        // preferences.json was written.
        const QStringList left = QDir(folder).entryList({ "preferences*" }, QDir::Files);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.front().startsWith("preferences.json.damaged-"));

        // The user hears of it once, with where the damaged copy is.
        huelark::NoticeQueue notices;
        noticeDamagedPreferences(*context.preferences, notices);
        QVERIFY(notices.showing());
        // The single notice is already on show, so a count of zero means no second one waits
        // behind it.
        QCOMPARE(notices.pendingCount(), 0);
        QVERIFY2(notices.text().endsWith(folder + "/" + left.front()), qPrintable(notices.text()));
    }

    // The damage column selects how the file is altered; told is the start of the expected notice,
    // and an empty string means no notice at all.
    void aDamagedStoreIsToldOnceWithItsCopy_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("told");
        QTest::newRow("sound") << "none"
                               << "";
        // A crash during a write leaves a torn last frame: nothing was lost.
        QTest::newRow("torn last frame") << "torn"
                                         << "";
        // A bad frame costs itself and everything after it: of four records the first survives and
        // 4 - 1 = 3 are reported.
        QTest::newRow("flipped bit in the second of four") << "flip"
                                                           << "3 saved palettes could not be read.";
    }

    void aDamagedStoreIsToldOnceWithItsCopy()
    {
        QFETCH(QString, damage);
        QFETCH(QString, told);
        // The file size after each append, so frame i lies between frameEnds[i - 1] and
        // frameEnds[i].
        std::vector<qint64> frameEnds;
        QString storeFile;
        {
            // The inner scope ends this context before the file is altered and start-up runs again
            // on the same folder.
            const AppContext context = startUp();
            storeFile = context.appSupportDirectory + "/palette_items.hls";
            for (int i = 0; i < 4; ++i) {
                bool written = false;
                auto item = std::make_shared<PaletteItem>(
                    "id" + std::to_string(i), DateTime {}, false, std::nullopt, "[]");
                context.paletteItems->appendRecord(item, [&written](std::exception_ptr error) {
                    // A failed check returns from the lambda only; written then stays false and
                    // the wait below fails the test.
                    QVERIFY(!error);
                    written = true;
                });
                // Waiting before the next append makes the size read below the end of exactly this
                // record.
                QTRY_VERIFY(written);
                frameEnds.push_back(QFileInfo(storeFile).size());
            }
        }
        QFile file(storeFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == "torn") {
            // Cuts into the fourth frame only; the first three stay whole.
            QVERIFY(file.resize(frameEnds[3] - 3));
        } else if (damage == "flip") {
            // Inside the second frame whatever its length: ends at 100 and 200 would give 150.
            const qint64 middle = (frameEnds[0] + frameEnds[1]) / 2;
            QVERIFY(file.seek(middle));
            char byte = 0;
            QVERIFY(file.getChar(&byte));
            // getChar moved the position on by one, so go back to overwrite the same byte.
            QVERIFY(file.seek(middle));
            QVERIFY(file.putChar(char(byte ^ 0x10)));
        }
        file.close();

        const AppContext context = startUp();
        huelark::NoticeQueue notices;
        noticeStoreDamage(*context.paletteItems, notices);
        QCOMPARE(notices.showing(), !told.isEmpty());
        if (told.isEmpty())
            return;
        QCOMPARE(context.paletteItems->recordCount(), std::size_t(1));
        const QStringList copies
            = QDir(context.appSupportDirectory).entryList({ "palette_items.hls.damaged-*" });
        QCOMPARE(copies.size(), 1);
        QVERIFY2(notices.text().startsWith(told), qPrintable(notices.text()));
        QVERIFY2(notices.text().endsWith(context.appSupportDirectory + "/" + copies.front()),
            qPrintable(notices.text()));
    }

    void failuresNameWhatAndWhere()
    {
        // With XDG_DATA_HOME unset as well, nothing is left to derive the data folder from.
        m_environment->unset("HOME");
        try {
            startUp();
            QFAIL("expected a start-up error");
        } catch (const StartupError &error) {
            QCOMPARE(error.message(), QStringLiteral("Unable to get application support directory"));
        }

        m_environment->set("HOME", m_home.path().toUtf8());
        QDir().mkpath(m_home.path() + "/.local");
        // A plain file where a folder is needed stops the creation of Huelark below it, even for
        // root, which missing permissions would not.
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

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
