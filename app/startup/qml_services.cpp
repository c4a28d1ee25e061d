/*
 * Registers factories for QML singletons under one module name, version 1.0. Registering builds no
 * object: an engine runs a factory when the singleton is first used in it, and then owns what the
 * factory returned.
 */
#include "startup/qml_services.h"

#include "l10n/translation_switcher.h"
#include "platform/clipboard.h"
#include "platform/system_color_scheme.h"
#include "providers/locale_provider.h"
#include "providers/theme_provider.h"
#include "theme/app_metrics.h"
#include "theme/app_theme.h"
#include "utils/color_service.h"
#include "utils/color_tools.h"

#include <QQmlEngine>

namespace huelark {

// Both references are captured by the factories, so they must outlive the engines that can still
// use these singletons.
void registerQmlServices(PreferenceStore &preferences, TranslationSwitcher &translations)
{
    constexpr const char *uri = "Huelark.Services";
    qmlRegisterSingletonType<ThemeProvider>(uri, 1, 0, "ThemeProvider",
        [&preferences](QQmlEngine *, QJSEngine *) { return new ThemeProvider(preferences); });
    qmlRegisterSingletonType<LocaleProvider>(
        uri, 1, 0, "LocaleProvider", [&preferences, &translations](QQmlEngine *, QJSEngine *) {
            auto *provider = new LocaleProvider(preferences);
            // Connected before the provider's queued load runs, so the stored language reaches the
            // translations. The raw provider pointer is valid in the lambda because the provider
            // itself is the sender.
            QObject::connect(provider, &LocaleProvider::localeChanged, &translations,
                [provider, &translations] { translations.follow(provider->locale()); });
            return provider;
        });
    qmlRegisterSingletonType<ColorService>(
        uri, 1, 0, "ColorService", [](QQmlEngine *, QJSEngine *) { return new ColorService; });
    qmlRegisterSingletonType<AppTheme>(
        uri, 1, 0, "Theme", [](QQmlEngine *, QJSEngine *) { return new AppTheme; });
    qmlRegisterSingletonType<AppMetrics>(
        uri, 1, 0, "Metrics", [](QQmlEngine *, QJSEngine *) { return new AppMetrics; });
    qmlRegisterSingletonType<SystemColorScheme>(
        uri, 1, 0, "SystemColorScheme", [](QQmlEngine *, QJSEngine *) { return new SystemColorScheme; });
    qmlRegisterSingletonType<ColorTools>(
        uri, 1, 0, "ColorTools", [](QQmlEngine *, QJSEngine *) { return new ColorTools; });
    qmlRegisterSingletonType<Clipboard>(
        uri, 1, 0, "Clipboard", [](QQmlEngine *, QJSEngine *) { return new Clipboard; });
}

} // namespace huelark
