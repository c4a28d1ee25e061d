/*
 * Checks how the theme and language providers load a stored preference and write a changed one,
 * using a real preference file. Each test fills the file, builds a store over it and hands the
 * store to a provider, which starts on its default and finishes loading later, from the event
 * loop. A signal spy counts the announcements, and the tests then compare the provider's value or
 * the file's exact bytes. The setter tests wait for the load's announcement first, so their counts
 * start at 1.
 */
#include "app/language/locale_provider.h"
#include "app/theme/theme_provider.h"
#include "core/prefs/preference_store.h"
#include "message_log.h"
#include "preference_file.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using huelark::LocaleProvider;
using huelark::PreferenceStore;
using huelark::ThemeProvider;

class TestPreferenceHolders : public QObject {
    Q_OBJECT

    huelark::test::PreferenceFile m_file;

    QString filePath() const { return m_file.path(); }
    std::unique_ptr<PreferenceStore> storeWith(const QByteArray &content)
    {
        return m_file.storeWith(content);
    }
    QByteArray fileContent() const { return m_file.content(); }

private slots:
    void storedThemeMode_data()
    {
        // A notifications value of 0 marks content the loader rejects: the mode stays System and
        // an error is logged instead of a signal. Modes 0 to 2 are accepted, so 3 and -1 probe
        // both sides of the range.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("notifications");
        QTest::newRow("no file") << QByteArray() << int(ThemeProvider::System) << 1;
        QTest::newRow("0") << QByteArray(R"({"huelark.themeMode":0})") << int(ThemeProvider::System) << 1;
        QTest::newRow("1") << QByteArray(R"({"huelark.themeMode":1})") << int(ThemeProvider::Light) << 1;
        QTest::newRow("2") << QByteArray(R"({"huelark.themeMode":2})") << int(ThemeProvider::Dark) << 1;
        QTest::newRow("3") << QByteArray(R"({"huelark.themeMode":3})") << int(ThemeProvider::System) << 0;
        QTest::newRow("-1") << QByteArray(R"({"huelark.themeMode":-1})") << int(ThemeProvider::System) << 0;
        QTest::newRow("string") << QByteArray(R"({"huelark.themeMode":"dark"})") << int(ThemeProvider::System)
                                << 0;
        // A key without the prefix counts as absent, not as an error, so the default is still
        // announced once.
        QTest::newRow("unprefixed") << QByteArray(R"({"themeMode":2})") << int(ThemeProvider::System) << 1;
    }

    void storedThemeMode()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(int, notifications);
        auto store = storeWith(content);
        MessageLog log;
        ThemeProvider provider(*store);
        // Holds even for the row that stores 2, because the load has not ended yet. That delay
        // also lets the spy below be attached after construction without missing the signal.
        QCOMPARE(provider.themeMode(), ThemeProvider::System);
        QSignalSpy changed(&provider, &ThemeProvider::themeModeChanged);
        // The loader ends either announcing the mode or with its error on the log.
        if (notifications == 0)
            QTRY_COMPARE(log.lines().size(), 1);
        else
            QTRY_COMPARE(changed.count(), 1);
        // Matters most for the rejected rows, where the wait above watched only the log: no signal
        // may accompany the error.
        QCOMPARE(changed.count(), notifications);
        QCOMPARE(int(provider.themeMode()), mode);
        QCOMPARE(fileContent(), content); // loading never writes
    }

    void settingThemeModeTakesEffectAtOnceAndWritesOnce()
    {
        auto store = storeWith(R"({"other":true})");
        ThemeProvider provider(*store);
        QSignalSpy changed(&provider, &ThemeProvider::themeModeChanged);
        QVERIFY(changed.wait());

        QByteArray contentWhenAnnounced;
        ThemeProvider::ThemeMode modeWhenAnnounced = ThemeProvider::System;
        // The lambda runs inside the emit, so it captures the file and the mode as a listener
        // would find them. A write made after the signal would leave the old content here.
        connect(&provider, &ThemeProvider::themeModeChanged, this, [&] {
            contentWhenAnnounced = fileContent();
            modeWhenAnnounced = provider.themeMode();
        });
        provider.setThemeMode(ThemeProvider::Dark);
        // One signal from the load and one from the setter; with no wait in between, the setter
        // must emit before it returns.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(modeWhenAnnounced, ThemeProvider::Dark);
        // The unrelated key survives and the new one is appended after it. The comparison is on
        // bytes, so sorting the keys would fail it.
        QCOMPARE(contentWhenAnnounced, QByteArray(R"({"other":true,"huelark.themeMode":2})"));

        // With the file gone, a redundant write would show up as the file existing again.
        QFile::remove(filePath());
        provider.setThemeMode(ThemeProvider::Dark); // already current
        QCOMPARE(changed.count(), 2);
        QVERIFY(!QFile::exists(filePath()));
    }

    void storedLanguage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("notifications");
        QTest::newRow("no file") << QByteArray() << "system" << 1;
        QTest::newRow("it") << QByteArray(R"({"huelark.languageCode":"it"})") << "it" << 1;
        // The old code iw is reported as he, so a stored value is normalised while loading.
        QTest::newRow("deprecated code") << QByteArray(R"({"huelark.languageCode":"iw"})") << "he" << 1;
        QTest::newRow("system") << QByteArray(R"({"huelark.languageCode":"system"})") << "system" << 1;
        QTest::newRow("number") << QByteArray(R"({"huelark.languageCode":5})") << "system" << 0;
    }

    void storedLanguage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, current);
        QFETCH(int, notifications);
        auto store = storeWith(content);
        MessageLog log;
        LocaleProvider provider(*store);
        QSignalSpy changed(&provider, &LocaleProvider::localeChanged);
        if (notifications == 0)
            QTRY_COMPARE(log.lines().size(), 1);
        else
            QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.count(), notifications);
        QCOMPARE(provider.currentLocaleString(), current);
    }

    void settingLanguageWritesBeforeAnnouncing()
    {
        auto store = storeWith(R"({"keep":1,"huelark.languageCode":"it"})");
        LocaleProvider provider(*store);
        QSignalSpy changed(&provider, &LocaleProvider::localeChanged);
        QVERIFY(changed.wait());

        QByteArray contentWhenAnnounced;
        connect(
            &provider, &LocaleProvider::localeChanged, this, [&] { contentWhenAnnounced = fileContent(); });

        provider.setLocale(QStringLiteral("it")); // already current
        QCOMPARE(changed.count(), 1);

        // Choosing system removes the key instead of storing the word, which leaves only the
        // unrelated entry in the file.
        provider.setLocale(QStringLiteral("system"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(provider.currentLocaleString(), QStringLiteral("system"));
        QCOMPARE(contentWhenAnnounced, QByteArray(R"({"keep":1})"));

        provider.setLocale(QStringLiteral("en"));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(provider.localeCode(), QStringLiteral("en"));
        QCOMPARE(contentWhenAnnounced, QByteArray(R"({"keep":1,"huelark.languageCode":"en"})"));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceHolders)
#include "tst_preference_holders.moc"
