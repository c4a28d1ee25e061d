#include "l10n/translation_switcher.h"
#include "log/log_categories.h"
#include "startup/qml_services.h"
#include "startup/startup.h"
#include "theme/bundled_fonts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)

namespace {

// Start-up could not finish: say what and where, in a window of its own.
int showStartupError(const huelark::StartupError &error)
{
    qCCritical(lcStartup).noquote() << "Start-up failed:" << error.message();
    QQmlApplicationEngine engine;
    engine.setInitialProperties({ { "message", error.message() } });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Huelark/StartupErrorWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QGuiApplication::exec();
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // 1. Connect to the platform.
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Huelark"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Huelark"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HUELARK_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    huelark::connectCoreLogToQt();
    huelark::loadBundledFonts();

    // 2.-6. Application-support directory, preferences, palette store.
    huelark::AppContext context;
    try {
        context = huelark::runStartup();
    } catch (const huelark::StartupError &error) {
        return showStartupError(error);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    huelark::TranslationSwitcher translations(&engine);
    translations.follow(std::nullopt);

    // 7. The holders, each created on its first lookup.
    huelark::registerQmlServices(*context.preferences, translations);

    // 8. The root application.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &application,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Huelark/Main.qml")));
    return QGuiApplication::exec();
}
