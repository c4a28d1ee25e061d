// The desktop's light/dark preference, through a private session bus with a
// fake desktop portal, and the root application following it live.
#include "app/language/translation_switcher.h"
#include "app/platform/platform_services.h"
#include "app/platform/portal_color_scheme.h"
#include "app/startup/app_services.h"
#include "app/theme/app_theme.h"
#include "app/theme/theme_provider.h"
#include "core/prefs/preference_store.h"
#include "fake_platform_services.h"
#include "fake_settings_portal.h"
#include "private_session_bus.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Both QML modules are linked in as static plugins, and a static plugin is registered only when
// something refers to it. Without these lines the last test could neither load Main.qml nor look
// up the types of Huelark.Services.
Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

using namespace huelark;

// The tests share one bus, so each opens connections under its own numbered names.
class TestSystemTheme : public QObject {
    Q_OBJECT

    PrivateSessionBus m_bus;
    QTemporaryDir m_folder;

    QDBusConnection connect(const QString &name) { return m_bus.connect(name); }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so a machine without the daemon
        // reports no failures.
        if (!m_bus.start())
            QSKIP("dbus-daemon is not installed");
    }

    void followsThePortalLive()
    {
        FakeSettingsPortal portal(connect("portal-1"));
        PortalColorScheme scheme(connect("app-1"));
        QTRY_VERIFY(scheme.portalAnswered());
        // Nothing has been set on the fake yet, so its starting preference must read as dark.
        QVERIFY(scheme.dark());

        // Attached after the first answer, so the count below holds live changes alone.
        QSignalSpy changed(&scheme, &SystemColorScheme::darkChanged);
        portal.setColorScheme(2);
        QVERIFY(changed.wait());
        QVERIFY(!scheme.dark());
        // "No preference" after "prefer light": still light, and no news.
        portal.setColorScheme(0);
        portal.setColorScheme(1);
        QVERIFY(changed.wait());
        QVERIFY(scheme.dark());
        // Three settings, two signals: 2 turns dark off, 0 leaves it light, 1 turns it on.
        QCOMPARE(changed.count(), 2);
    }

    void withoutAPortalTheApplicationPaletteDecides()
    {
        // Lightness runs from 0 to 255, so a window color of #303030, lightness 48, counts as
        // dark.
        const bool paletteDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
        PortalColorScheme scheme(connect("app-2")); // nobody owns the portal name here
        QSignalSpy replied(&scheme, &PortalColorScheme::portalReplied);
        // The reply signal comes for a failed call too, which makes "no portal" something to wait
        // for instead of a timeout.
        QVERIFY(replied.wait());
        QVERIFY(!scheme.portalAnswered());
        QCOMPARE(scheme.dark(), paletteDark);
    }

    void rootApplicationPicksTheTheme()
    {
        // A stored dark mode gives the dark theme at start; "system" follows
        // the portal while the program runs.
        FakeSettingsPortal portal(connect("portal-3"));
        // The desktop prefers light, so a dark theme at start can come only from the stored mode.
        portal.setColorScheme(2);
        // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));

        const std::string file = m_folder.filePath("preferences.json").toStdString();
        {
            // The temporary store is gone after this statement, so the mode reaches the next store
            // through the file.
            PreferenceStore::load(file).writeInt("themeMode", 2);
        }
        PreferenceStore preferences = PreferenceStore::load(file);
        TranslationSwitcher translations(nullptr);
        PlatformServices platform = test::fakePlatformServices();
        platform.colorScheme = std::make_unique<PortalColorScheme>(connect("app-3"));
        AppServices services(preferences, translations, std::move(platform));

        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Huelark/Main.qml")));
        // A failed load leaves no root object.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *theme = engine.singletonInstance<AppTheme *>(qmlTypeId("Huelark.Services", 1, 0, "Theme"));
        QVERIFY(theme);
        QTRY_VERIFY(theme->dark());
        // What the user sees: the window in the dark theme's surface color.
        QObject *window = engine.rootObjects().front();
        // Polled separately because dark() flips at once while the colors are still fading.
        QTRY_COMPARE(window->property("color").value<QColor>().rgba(), AppTheme::darkTheme().surface);

        auto *provider
            = engine.singletonInstance<QObject *>(qmlTypeId("Huelark.Services", 1, 0, "ThemeProvider"));
        // Called by name through the meta-object; the result is false if no such invokable method
        // exists.
        QVERIFY(QMetaObject::invokeMethod(
            provider, "setThemeMode", Q_ARG(huelark::ThemeProvider::ThemeMode, ThemeProvider::System)));
        QTRY_VERIFY(!theme->dark()); // the portal prefers light
        QTRY_COMPARE(window->property("color").value<QColor>().rgba(), AppTheme::lightTheme().surface);
        portal.setColorScheme(1);
        QTRY_VERIFY(theme->dark());
    }
};

QTEST_MAIN(TestSystemTheme)
#include "tst_system_theme.moc"
