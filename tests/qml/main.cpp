// Runs the tst_*.qml cases against the real module and services, with the
// preferences and the palette store in a private folder, English texts to
// start with, and fakes in place of the desktop's clipboard, color scheme,
// capture, PDF writer and share facility.
#include "l10n/translation_switcher.h"
#include "log/log_categories.h"
#include "platform/platform_services.h"
#include "prefs/preference_store.h"
#include "startup/app_services.h"
#include "test_palette_store.h"
#include "theme/bundled_fonts.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

// The palette store as the cases see it (singleton TestStore of the module
// HuelarkTest): what it holds, and a way to make its next write fail.
class TestStore : public QObject {
    Q_OBJECT

public:
    explicit TestStore(huelark::test::TestPaletteStore &store)
        : m_store(store)
    { }

    // Every saved palette in key order: { id, name, jsonData, flagged }.
    Q_INVOKABLE QVariantList palettes() const
    {
        QVariantList palettes;
        for (const auto &item : m_store.items()) {
            palettes.append(QVariantMap { { "id", QString::fromStdString(item->id()) },
                { "name", QString::fromStdString(item->name().value_or("")) },
                { "jsonData", QString::fromStdString(item->jsonData()) }, { "flagged", item->flagged() } });
        }
        return palettes;
    }

    // The next write finds the disk full.
    Q_INVOKABLE void failNextWrite()
    {
        m_store.files().inject(huelark::test::FaultyFileSystem::Fault::NoSpace);
    }

private:
    huelark::test::TestPaletteStore &m_store;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        huelark::connectCoreLogToQt();
        huelark::loadBundledFonts();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // Shared PDFs go to a private runtime folder of the run's own.
        const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        m_preferences = std::make_unique<huelark::PreferenceStore>(huelark::PreferenceStore::load(
            m_folder.filePath(QStringLiteral("preferences.json")).toStdString()));
        m_translations = std::make_unique<huelark::TranslationSwitcher>(nullptr);
        m_translations->apply(QStringLiteral("en"));
        m_store
            = std::make_unique<huelark::test::TestPaletteStore>(m_folder.filePath(QStringLiteral("store")));
        m_testStore = std::make_unique<TestStore>(*m_store);
        qmlRegisterSingletonInstance("HuelarkTest", 1, 0, "TestStore", m_testStore.get());
        m_services = std::make_unique<huelark::AppServices>(
            *m_preferences, *m_translations, huelark::PlatformServices::fakes(), m_store->store());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_translations->setEngine(engine);
        // Notices left by the previous file (and their actions, which belong
        // to its engine) must not reach this one.
        while (m_services->notices().showing())
            m_services->notices().dismiss();
    }

    void cleanupTestCase() { m_translations->setEngine(nullptr); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<huelark::PreferenceStore> m_preferences;
    std::unique_ptr<huelark::TranslationSwitcher> m_translations;
    std::unique_ptr<huelark::test::TestPaletteStore> m_store;
    std::unique_ptr<TestStore> m_testStore;
    std::unique_ptr<huelark::AppServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(huelark, Setup)

#include "main.moc"
