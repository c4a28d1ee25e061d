/*
 * Generates one small registration struct for each object that QML may use. The QML engine calls
 * the struct's create() when it needs the singleton, and create() goes through
 * AppServices::current(), so an AppServices must be alive by then or the program ends with a fatal
 * error. Ownership is set to C++ before the pointer is handed over: AppServices holds these
 * objects, and an engine that took one as its own could delete it. The structs themselves carry no
 * state.
 */
#pragma once

#include "app/startup/app_services.h"

#include <QJSEngine>
#include <QQmlEngine>

// The C++ services QML sees, as singletons of the module Huelark.Services.
// Each hands out the instance start-up made in AppServices, so every engine
// (the program's, each QML test file's) sees the same one. A new singleton:
// its instance in AppServices and one line below.
#define HUELARK_QML_SERVICE(QmlName, Type, accessor)                                                         \
    struct QmlName##Singleton {                                                                              \
        Q_GADGET                                                                                             \
        QML_FOREIGN(Type)                                                                                    \
        QML_NAMED_ELEMENT(QmlName)                                                                           \
        QML_SINGLETON                                                                                        \
    public:                                                                                                  \
        static Type *create(QQmlEngine *, QJSEngine *)                                                       \
        {                                                                                                    \
            Type *instance = &huelark::AppServices::current().accessor();                                    \
            QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);                                \
            return instance;                                                                                 \
        }                                                                                                    \
    };

namespace huelark::qml {

// The first argument is both the QML name and the stem of the struct's name, so it must be unique
// here; the third names an AppServices accessor that returns a reference, since create() takes its
// address. This line makes ThemeProviderSingleton, whose create() returns the address of
// AppServices::current().themeProvider().
HUELARK_QML_SERVICE(ThemeProvider, huelark::ThemeProvider, themeProvider)
HUELARK_QML_SERVICE(LocaleProvider, huelark::LocaleProvider, localeProvider)
HUELARK_QML_SERVICE(ColorService, huelark::ColorService, colorService)
HUELARK_QML_SERVICE(ColorFormatChoice, huelark::ColorFormatChoice, colorFormats)
HUELARK_QML_SERVICE(PickedColors, huelark::PickedColorHistory, pickedColors)
HUELARK_QML_SERVICE(Theme, huelark::AppTheme, theme)
HUELARK_QML_SERVICE(LightTheme, huelark::LightThemeColors, lightTheme)

// The type of both, for a view that is told which colors to take.
struct ThemeColorsType {
    // Registers the base class without an instance, so a QML property can have this type and take
    // either Theme or LightTheme. Writing ThemeColors { } in QML is refused with the text below.
    Q_GADGET
    QML_FOREIGN(huelark::ThemeColors)
    QML_NAMED_ELEMENT(ThemeColors)
    QML_UNCREATABLE("Theme and LightTheme are the themes' colors")
};
// Some of these, such as Clock, sit behind a pointer in PlatformServices, while others, such as
// NoticeQueue, are direct members of AppServices. The accessors return a reference in both cases,
// so the lines look alike.
HUELARK_QML_SERVICE(Metrics, huelark::AppMetrics, metrics)
HUELARK_QML_SERVICE(NoticeQueue, huelark::NoticeQueue, notices)
HUELARK_QML_SERVICE(Clock, huelark::Clock, clock)
HUELARK_QML_SERVICE(SystemColorScheme, huelark::SystemColorScheme, systemColorScheme)
HUELARK_QML_SERVICE(Clipboard, huelark::Clipboard, clipboard)
HUELARK_QML_SERVICE(ScreenColorPicker, huelark::ScreenColorPicker, screenColorPicker)
HUELARK_QML_SERVICE(VersionInfo, huelark::VersionInfo, versionInfo)
HUELARK_QML_SERVICE(ColorTools, huelark::ColorTools, colorTools)
HUELARK_QML_SERVICE(InputModality, huelark::InputModality, inputModality)
HUELARK_QML_SERVICE(Licenses, huelark::LicenseCatalog, licenses)
HUELARK_QML_SERVICE(ShareService, huelark::ShareService, shareService)
HUELARK_QML_SERVICE(PaletteLibrary, huelark::PaletteLibrary, library)
HUELARK_QML_SERVICE(PaletteListSettings, huelark::PaletteListSettings, paletteListSettings)
HUELARK_QML_SERVICE(WorkerExecutor, huelark::WorkerExecutor, worker)
HUELARK_QML_SERVICE(SharingServices, huelark::SharingServices, sharing)

} // namespace huelark::qml
