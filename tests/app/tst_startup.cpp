#include "environment_guard.h"
#include "l10n/translation_switcher.h"
#include "notices/notice_queue.h"
#include "startup/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace huelark;

class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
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
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        m_environment.emplace();
        m_environment->set("HOME", m_home.path().toUtf8());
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
        QCOMPARE(context.stores->storeByName("PALETTE_ITEMS"), context.paletteItems);

        huelark::NoticeQueue notices;
        noticeDamagedPreferences(*context.preferences, notices);
        QVERIFY(!notices.showing()); // sound preferences: nothing to tell
    }

    void aSecondHuelarkOnTheSameFolderIsTurnedAway()
    {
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
        file.write("{\"huelark.themeMode\":");
        file.close();

        const AppContext context = startUp();
        QCOMPARE(context.preferences->readInt("themeMode"), std::nullopt);
        const QStringList left = QDir(folder).entryList({ "preferences*" }, QDir::Files);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.front().startsWith("preferences.json.damaged-"));

        // The user hears of it once, with where the damaged copy is.
        huelark::NoticeQueue notices;
        noticeDamagedPreferences(*context.preferences, notices);
        QVERIFY(notices.showing());
        QCOMPARE(notices.pendingCount(), 0);
        QVERIFY2(notices.text().endsWith(folder + "/" + left.front()), qPrintable(notices.text()));
    }

    void failuresNameWhatAndWhere()
    {
        m_environment->unset("HOME");
        try {
            startUp();
            QFAIL("expected a start-up error");
        } catch (const StartupError &error) {
            QCOMPARE(error.message(), QStringLiteral("Unable to get application support directory"));
        }

        m_environment->set("HOME", m_home.path().toUtf8());
        QDir().mkpath(m_home.path() + "/.local");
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
