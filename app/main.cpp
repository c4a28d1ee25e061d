#include "app/language/translation_switcher.h"
#include "app/log/log_categories.h"
#include "app/notices/store_notices.h"
#include "app/platform/opengl_facts.h"
#include "app/platform/platform_services.h"
#include "app/startup/app_services.h"
#include "app/startup/startup.h"
#include "app/theme/bundled_fonts.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QScopeGuard>

#include <cstdio>
#include <string_view>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

namespace {

// Loads a window of the Huelark module and runs until the program quits. The
// engine goes before the services its screens use.
int run(huelark::TranslationSwitcher &translations, const QString &file, const QVariantMap &properties,
    int failureCode)
{
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties(properties);
    translations.setEngine(&engine);
    const auto detach = qScopeGuard([&translations] { translations.setEngine(nullptr); });
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, qApp, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Huelark/") + file));
    if (engine.rootObjects().isEmpty())
        return 1;
    const int code = QGuiApplication::exec();
    return code == 0 ? failureCode : code;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before any window system is needed: packagers and scripts ask.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::puts(HUELARK_VERSION);
        return 0;
    }

    // 1. Connect to the platform.
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Huelark"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Huelark"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HUELARK_VERSION));
    // Lets the desktop match our windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HUELARK_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/logo.png")));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    huelark::connectCoreLogToQt();
    huelark::preferSoftwareSceneGraphOnEmulatedGpu();
    huelark::loadBundledFonts();

    // The system's languages until the stored choice is read: start-up
    // errors are shown in them.
    huelark::TranslationSwitcher translations(nullptr);
    translations.follow(std::nullopt);

    // 2.-6. Application-support directory, preferences, palette store.
    huelark::AppContext context;
    try {
        huelark::runStartup(context);
    } catch (const huelark::StartupError &error) {
        qCCritical(lcStartup).noquote() << "Start-up failed:" << error.message();
        // The window still follows the stored theme when the preferences were read.
        if (!context.preferences)
            context.preferences
                = std::make_unique<huelark::PreferenceStore>(huelark::PreferenceStore::unsaved());
        huelark::AppServices services(
            *context.preferences, translations, huelark::PlatformServices::desktop());
        return run(translations, QStringLiteral("StartupErrorWindow.qml"),
            { { "message", error.userMessage() }, { "details", error.message() } }, 1);
    }

    // 7. The holders and services, in a fixed order.
    huelark::AppServices services(
        *context.preferences, translations, huelark::PlatformServices::desktop(), context.paletteItems);
    huelark::noticeDamagedPreferences(*context.preferences, services.notices());
    huelark::noticeStoreDamage(context.paletteItems, services.notices(), services.worker());
    huelark::noticeCompactionFailures(*context.paletteItems, services.notices());
    // The notices go with the services; the store outlives them.
    const auto detachNotices
        = qScopeGuard([&context] { context.paletteItems->setCompactionFailureHandler(nullptr); });

    // 8. The root application.
    return run(translations, QStringLiteral("Main.qml"), {}, 0);
}
