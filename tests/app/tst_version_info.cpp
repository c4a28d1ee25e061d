/*
 * Checks how a product version is split into version and build number, and how version information
 * is requested and answered. A table drives the split. The fake then shows the life of a request:
 * placeholders first, one question however often it is asked, and one answer that stays. The last
 * test runs the program's own implementation, which takes its values from the application object
 * and answers later through the event loop.
 */
#include "app/platform/application_version_info.h"
#include "fake_version_info.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace huelark;

class TstVersionInfo : public QObject {
    Q_OBJECT

private slots:
    void splitsAtThePlusSign_data()
    {
        QTest::addColumn<QString>("productVersion");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("buildNumber");
        QTest::newRow("version and build") << "1.2.0+7"
                                           << "1.2.0"
                                           << "7";
        // Without a plus sign the whole text is the version and the build number is empty.
        QTest::newRow("no plus sign") << "1.2.0"
                                      << "1.2.0"
                                      << "";
        QTest::newRow("empty build") << "1.2.0+"
                                     << "1.2.0"
                                     << "";
        QTest::newRow("only a build") << "+7"
                                      << ""
                                      << "7";
        // Only the first two pieces between plus signs count, so "abc" is lost and does not join
        // the build number.
        QTest::newRow("third piece dropped") << "1.2.0+7+abc"
                                             << "1.2.0"
                                             << "7";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "";
    }
    void splitsAtThePlusSign()
    {
        QFETCH(QString, productVersion);
        QFETCH(QString, version);
        QFETCH(QString, buildNumber);
        const ProductVersion split = splitProductVersion(productVersion);
        QCOMPARE(split.version, version);
        QCOMPARE(split.buildNumber, buildNumber);
    }

    void placeholdersUntilTheAnswerThenAskedOnce()
    {
        FakeVersionInfo info;
        QSignalSpy answered(&info, &VersionInfo::answered);
        QCOMPARE(info.applicationName(), "Unknown");
        QCOMPARE(info.version(), "Unknown");
        QCOMPARE(info.buildNumber(), "Unknown");

        info.reply("Huelark", "1.2.0+7"); // nobody asked: ignored
        QVERIFY(!info.known());
        info.request();
        // A request while one is pending must not ask again, so the count stays at 1.
        info.request();
        QCOMPARE(info.requests(), 1);
        info.reply("Huelark", "1.2.0+7");
        info.reply("Other", "9.9.9+9"); // a second answer changes nothing
        QCOMPARE(answered.count(), 1);
        QCOMPARE(info.applicationName(), "Huelark");
        QCOMPARE(info.version(), "1.2.0");
        QCOMPARE(info.buildNumber(), "7");
        // Nor does a request after the answer.
        info.request();
        QCOMPARE(info.requests(), 1);
    }

    // The program's answer: what the application object holds, never given
    // inside request() itself.
    void theProgramAnswersFromTheEventLoop()
    {
        // Both values are static to the application and must be set before the request that reads
        // them.
        QCoreApplication::setApplicationName("Huelark");
        QCoreApplication::setApplicationVersion("3.4.5+12");
        ApplicationVersionInfo info;
        QSignalSpy answered(&info, &VersionInfo::answered);
        info.request();
        QVERIFY(!info.known());
        // wait() needs a new signal, so an answer given inside request() would make it time out.
        QVERIFY(answered.wait());
        QCOMPARE(info.applicationName(), "Huelark");
        QCOMPARE(info.version(), "3.4.5");
        QCOMPARE(info.buildNumber(), "12");
    }
};

// A core application without a GUI is enough here, since it provides the event loop.
QTEST_GUILESS_MAIN(TstVersionInfo)
#include "tst_version_info.moc"
