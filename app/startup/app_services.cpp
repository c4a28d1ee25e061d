/*
 * Builds the long-lived objects from what start-up passes in, connects two pairs of them by
 * signals, and publishes the instance for lookup while it lives.
 */
#include "app/startup/app_services.h"

#include "app/language/translation_switcher.h"

namespace huelark {
namespace {
AppServices *s_current = nullptr;
}

// The platform services are moved into the member first, so the later initialisers must read
// m_platform and not the emptied parameter.
AppServices::AppServices(PreferenceStore &preferences, TranslationSwitcher &translations,
    PlatformServices platform, std::shared_ptr<Store> paletteItems)
    : m_platform(std::move(platform))
    , m_themeProvider(preferences)
    , m_localeProvider(preferences)
    , m_colorFormats(preferences)
    , m_pickedColors(preferences)
    , m_theme(m_themeProvider, *m_platform.colorScheme)
    , m_notices(*m_platform.clock)
    , m_library(std::move(paletteItems), m_notices)
    , m_paletteListSettings(preferences)
    , m_sharing(*m_platform.sheetCapture, m_platform.pdfWriter, *m_platform.shareService, m_worker, m_notices)
{
    Q_ASSERT(!s_current);
    // Eyedropper picks anywhere in the program are remembered.
    QObject::connect(m_platform.screenColorPicker.get(), &ScreenColorPicker::picked, &m_pickedColors,
        &PickedColorHistory::add);
    QObject::connect(&m_localeProvider, &LocaleProvider::localeChanged, &translations,
        [this, &translations] { translations.follow(m_localeProvider.locale()); });
    // Set last, so current() cannot hand out an instance whose connections are still being made.
    s_current = this;
}

AppServices::~AppServices()
{
    s_current = nullptr;
}

AppServices &AppServices::current()
{
    if (!s_current)
        qFatal("A QML service was looked up before start-up created the services");
    return *s_current;
}

} // namespace huelark
