#pragma once

#include "app/language/translation_switcher.h"
#include "app/platform/platform_services.h"
#include "app/startup/app_services.h"
#include "core/prefs/preference_store.h"
#include "fake_platform_services.h"
#include "test_palette_store.h"

#include <QTemporaryDir>

#include <memory>

namespace huelark::test {

// The services behind the screens as start-up composes them, with English
// texts, fake desktop services and a palette store of its own in a
// fresh folder. One per test; it must outlive what it serves.
class TestAppServices {
public:
    TestAppServices()
    {
        m_translations->apply(QStringLiteral("en"));
        m_store = std::make_unique<TestPaletteStore>(m_folder.path());
        m_services = std::make_unique<AppServices>(
            m_preferences, *m_translations, test::fakePlatformServices(), m_store->store());
    }
    ~TestAppServices()
    {
        m_services.reset();
        m_store.reset();
    }

    AppServices &services() { return *m_services; }
    NoticeQueue &notices() { return m_services->notices(); }
    PaletteLibrary &library() { return m_services->library(); }
    TestPaletteStore &paletteStore() { return *m_store; }
    const std::shared_ptr<Store> &store() const { return m_store->store(); }

private:
    QTemporaryDir m_folder;
    PreferenceStore m_preferences = PreferenceStore::unsaved();
    std::unique_ptr<TranslationSwitcher> m_translations = std::make_unique<TranslationSwitcher>(nullptr);
    std::unique_ptr<TestPaletteStore> m_store;
    std::unique_ptr<AppServices> m_services;
};

} // namespace huelark::test
