// Runs the tst_*.qml cases against the real module and services, with the
// preferences in a private folder, English texts to start with, and fakes in
// place of the desktop's clipboard and color scheme.
#include "l10n/translation_switcher.h"
#include "log/log_categories.h"
#include "platform/platform_services.h"
#include "prefs/preference_store.h"
#include "startup/app_services.h"
#include "theme/bundled_fonts.h"

#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)
Q_IMPORT_QML_PLUGIN(Huelark_ServicesPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        huelark::connectCoreLogToQt();
        huelark::loadBundledFonts();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_preferences = std::make_unique<huelark::PreferenceStore>(huelark::PreferenceStore::load(
            m_folder.filePath(QStringLiteral("preferences.json")).toStdString()));
        m_translations = std::make_unique<huelark::TranslationSwitcher>(nullptr);
        m_translations->apply(QStringLiteral("en"));
        m_services = std::make_unique<huelark::AppServices>(
            *m_preferences, *m_translations, huelark::PlatformServices::fakes());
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
    std::unique_ptr<huelark::AppServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(huelark, Setup)

#include "main.moc"
