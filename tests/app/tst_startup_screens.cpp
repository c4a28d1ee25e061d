// What start-up shows: the notice about damaged preferences once the home page
// is up, and the window that replaces the program when start-up fails.
#include "app/language/translation_switcher.h"
#include "app/notices/notice_queue.h"
#include "app/platform/platform_services.h"
#include "app/startup/app_services.h"
#include "app/startup/startup.h"
#include "environment_guard.h"
#include "fake_platform_services.h"
#include "manual_clock.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Both windows use these statically linked modules, and the reference keeps the linker from
// leaving their plugins out.
Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

using namespace huelark;

class TestStartupScreens : public QObject {
    Q_OBJECT

    static QQuickWindow *load(QQmlApplicationEngine &engine, const QString &file)
    {
        // The import path has to be known before loading. A file that fails to load leaves no root
        // object and gives null, as does a root that is not a window, so callers check a single
        // result.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Huelark/") + file));
        return engine.rootObjects().isEmpty() ? nullptr
                                              : qobject_cast<QQuickWindow *>(engine.rootObjects().front());
    }

private slots:
    // Set once before the first load, since the style cannot change after Controls have been
    // loaded.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void damagedPreferencesAreNoticedOnTheHomePage_data()
    {
        // "folder" puts a directory where preferences.json belongs, so there is an entry of that
        // name that cannot be read as a file.
        QTest::addColumn<bool>("folder");
        QTest::newRow("not JSON") << false;
        QTest::newRow("a folder") << true;
    }

    void damagedPreferencesAreNoticedOnTheHomePage()
    {
        QFETCH(bool, folder);
        QTemporaryDir home;
        EnvironmentGuard environment;
        environment.set("HOME", home.path().toUtf8());
        environment.unset("XDG_DATA_HOME");
        const QString data = home.filePath(QStringLiteral(".local/share/Huelark"));
        QVERIFY(QDir().mkpath(data));
        const QString file = data + QStringLiteral("/preferences.json");
        if (folder) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("{\"huelark.themeMode\":");
        }

        TranslationSwitcher translations(nullptr);
        translations.apply(QStringLiteral("en"));
        AppContext context;
        runStartup(context);
        // The services work on the context's preferences, so the context is declared first and
        // outlives them.
        AppServices services(*context.preferences, translations, test::fakePlatformServices());
        // The notice is handed over before any window exists, so the queue has to hold it until
        // the home page is up.
        noticeDamagedPreferences(*context.preferences, services.notices());
        const QString keptAside = QString::fromStdString(context.preferences->damage()->keptAside.string());
        QVERIFY(keptAside.startsWith(data + QStringLiteral("/preferences.json.damaged-")));

        // The fake platform services supply a ManualClock, which this cast relies on. Time for the
        // splash screen and the notice then moves only through advanceBy().
        auto &clock = static_cast<ManualClock &>(services.clock());
        QQmlApplicationEngine engine;
        QQuickWindow *window = load(engine, QStringLiteral("Main.qml"));
        QVERIFY(window);
        const auto *stack = window->findChild<QObject *>(QStringLiteral("stack"));
        QVERIFY(stack);
        // Reads the current page at each call, so the same helper serves before and after the
        // change of page.
        const auto shown
            = [stack] { return stack->property("currentItem").value<QObject *>()->objectName(); };
        auto *noticeText = window->findChild<QQuickItem *>(QStringLiteral("noticeText"));
        QVERIFY(noticeText);
        // The splash screen's two seconds run from its first frame.
        const auto *splash = window->findChild<QObject *>(QStringLiteral("splash"));
        QVERIFY(splash);
        const auto *handOver = splash->findChild<QObject *>(QStringLiteral("handOver"));
        QVERIFY(handOver);
        // Time advanced before this timer runs would not count towards the two seconds, so the
        // test waits for it to start.
        QTRY_VERIFY(handOver->property("running").toBool());

        // Not over the splash screen: only once the home page has replaced it.
        clock.advanceBy(1999);
        QCOMPARE(shown(), QStringLiteral("splash"));
        QVERIFY(!services.notices().showing());
        QVERIFY(!noticeText->isVisible());
        // 1999 + 1 = 2000 milliseconds: the last one brings the home page and the notice together.
        clock.advanceBy(1);
        QCOMPARE(shown(), QStringLiteral("homePage"));
        QVERIFY(noticeText->isVisible());
        QCOMPARE(noticeText->property("text").toString(),
            QStringLiteral("The preferences could not be read and were reset. The damaged copy is kept in ")
                + keptAside);

        // Long enough to read the path, from the moment it shows.
        clock.advanceBy(NoticeQueue::pathDuration - 1);
        QVERIFY(noticeText->isVisible());
        // The 2000 milliseconds spent on the splash screen do not shorten the notice. It is still
        // visible one millisecond before pathDuration is over and gone when it is.
        clock.advanceBy(1);
        QVERIFY(!noticeText->isVisible());
    }

    void theStartupErrorWindowSpeaksTheUsersLanguageAndReturnClosesIt()
    {
        TranslationSwitcher translations(nullptr);
        // Applied before userMessage() is called and the window is loaded, so both the message and
        // the button are in Italian.
        translations.apply(QStringLiteral("it"));
        PreferenceStore preferences = PreferenceStore::unsaved();
        AppServices services(preferences, translations, test::fakePlatformServices());
        // The step decides what the user is told and the path is put into that sentence. The
        // English message is passed on separately as the details.
        const StartupError error(StartupError::Step::PaletteStore,
            QStringLiteral("Cannot open the palette store."), QStringLiteral("/data/Huelark"));

        QQmlApplicationEngine engine;
        // Initial properties reach only objects created afterwards, so they are set before load().
        engine.setInitialProperties({ { "message", error.userMessage() }, { "details", error.message() } });
        QQuickWindow *window = load(engine, QStringLiteral("StartupErrorWindow.qml"));
        QVERIFY(window);
        auto *message = window->findChild<QQuickItem *>(QStringLiteral("message"));
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(),
            QStringLiteral("Huelark non riesce ad aprire le palette conservate in /data/Huelark"));
        auto *close = window->findChild<QQuickItem *>(QStringLiteral("closeButton"));
        QVERIFY(close);
        QCOMPARE(close->property("text").toString(), QStringLiteral("Chiudi"));
        QVERIFY(close->height() >= 48); // our raised button, not a bare flat one

        // The engine emits this signal when QML calls Qt.quit(), so the test can see the request
        // without ending itself.
        QSignalSpy quit(&engine, &QQmlEngine::quit);
        window->requestActivate();
        // Key events go to the active window's focus item, so the key is pressed only once the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Return);
        // keyClick() delivers the key before it returns, so the count is compared without waiting.
        QCOMPARE(quit.count(), 1);
    }
};

QTEST_MAIN(TestStartupScreens)
#include "tst_startup_screens.moc"
