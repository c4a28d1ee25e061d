#include "startup/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace huelark;

class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void init()
    {
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
    }

    void createsTheFolderOpensTheStoreAndWritesNoPreferences()
    {
        const AppContext context = runStartup();
        const QString expected = m_home.path() + "/.local/share/Huelark";
        QCOMPARE(context.appSupportDirectory, expected);
        QVERIFY(QDir(expected).exists());
        QVERIFY(!QFile::exists(expected + "/preferences.json"));
        QVERIFY(context.preferences);
        QVERIFY(context.paletteItems);
        QCOMPARE(context.stores->storeByName("PALETTE_ITEMS"), context.paletteItems);
    }

    void aSecondHuelarkOnTheSameFolderIsTurnedAway()
    {
        const AppContext first = runStartup();
        try {
            runStartup();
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

        const AppContext context = runStartup();
        QCOMPARE(context.preferences->readInt("themeMode"), std::nullopt);
        const QStringList left = QDir(folder).entryList({ "preferences*" }, QDir::Files);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.front().startsWith("preferences.json.damaged-"));
    }

    void failuresNameWhatAndWhere()
    {
        qunsetenv("HOME");
        try {
            runStartup();
            QFAIL("expected a start-up error");
        } catch (const StartupError &error) {
            QCOMPARE(error.message(), QStringLiteral("Unable to get application support directory"));
        }

        qputenv("HOME", m_home.path().toUtf8());
        QDir().mkpath(m_home.path() + "/.local");
        QFile blocker(m_home.path() + "/.local/share");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        try {
            runStartup();
            QFAIL("expected a start-up error");
        } catch (const StartupError &error) {
            QCOMPARE(error.path(), m_home.path() + "/.local/share/Huelark");
            QVERIFY(error.message().endsWith(error.path()));
        }
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
