#pragma once

#include "app/about/license_catalog.h"
#include "app/color/color_format_choice.h"
#include "app/color/color_service.h"
#include "app/color/color_tools.h"
#include "app/color/picked_color_history.h"
#include "app/input/input_modality.h"
#include "app/language/locale_provider.h"
#include "app/notices/notice_queue.h"
#include "app/palettes/palette_library.h"
#include "app/palettes/palette_list_settings.h"
#include "app/palettes/sharing/sharing_services.h"
#include "app/platform/platform_services.h"
#include "app/runtime/worker_executor.h"
#include "app/theme/app_metrics.h"
#include "app/theme/app_theme.h"
#include "app/theme/theme_provider.h"

#include <memory>

namespace huelark {

class PreferenceStore;
class Store;
class TranslationSwitcher;

// The composition root: the long-lived objects behind the screens, one each
// per process. They are created here, at start-up, in a fixed order (the
// platform services, then ThemeProvider, LocaleProvider and ColorService with
// the color formats shown and the picked-color history, then
// what builds on them: the notices, the worker executor, the palette library,
// sharing), so the stored theme and language are restored whatever QML looks
// up first; they are released in reverse order. Only start-up reaches them:
// the QML singletons of startup/qml_services.h hand these instances out, and
// everything else gets what it uses passed in.
class AppServices {
public:
    // The LocaleProvider drives the translations. Both references must outlive
    // this object; only one AppServices may live at a time. The palette store
    // is absent only where start-up failed (nothing can be saved there).
    AppServices(PreferenceStore &preferences, TranslationSwitcher &translations, PlatformServices platform,
        std::shared_ptr<Store> paletteItems = nullptr);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    // The living instance; a fatal error when there is none.
    static AppServices &current();

    Clock &clock() { return *m_platform.clock; }
    Clipboard &clipboard() { return *m_platform.clipboard; }
    SystemColorScheme &systemColorScheme() { return *m_platform.colorScheme; }
    ScreenColorPicker &screenColorPicker() { return *m_platform.screenColorPicker; }
    VersionInfo &versionInfo() { return *m_platform.versionInfo; }
    ShareService &shareService() { return *m_platform.shareService; }
    ThemeProvider &themeProvider() { return m_themeProvider; }
    LocaleProvider &localeProvider() { return m_localeProvider; }
    ColorService &colorService() { return m_colorService; }
    ColorFormatChoice &colorFormats() { return m_colorFormats; }
    PickedColorHistory &pickedColors() { return m_pickedColors; }
    AppTheme &theme() { return m_theme; }
    LightThemeColors &lightTheme() { return m_lightTheme; }
    AppMetrics &metrics() { return m_metrics; }
    NoticeQueue &notices() { return m_notices; }
    ColorTools &colorTools() { return m_colorTools; }
    InputModality &inputModality() { return m_inputModality; }
    LicenseCatalog &licenses() { return m_licenses; }
    WorkerExecutor &worker() { return m_worker; }
    PaletteLibrary &library() { return m_library; }
    PaletteListSettings &paletteListSettings() { return m_paletteListSettings; }
    SharingServices &sharing() { return m_sharing; }

private:
    PlatformServices m_platform;
    ThemeProvider m_themeProvider;
    LocaleProvider m_localeProvider;
    ColorService m_colorService;
    ColorFormatChoice m_colorFormats;
    PickedColorHistory m_pickedColors;
    AppTheme m_theme;
    LightThemeColors m_lightTheme;
    AppMetrics m_metrics;
    NoticeQueue m_notices;
    ColorTools m_colorTools;
    InputModality m_inputModality;
    LicenseCatalog m_licenses;
    WorkerExecutor m_worker;
    PaletteLibrary m_library;
    PaletteListSettings m_paletteListSettings;
    SharingServices m_sharing;
};

} // namespace huelark
