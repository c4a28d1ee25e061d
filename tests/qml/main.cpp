// Runs the tst_*.qml cases against the real module and services, with the
// preferences in a private folder and English texts to start with.
#include "l10n/translation_switcher.h"
#include "log/log_categories.h"
#include "prefs/preference_store.h"
#include "startup/qml_services.h"
#include "theme/bundled_fonts.h"

#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(HuelarkPlugin)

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
        huelark::registerQmlServices(*m_preferences, *m_translations);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_translations->setEngine(engine);
    }

    void cleanupTestCase() { m_translations.reset(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<huelark::PreferenceStore> m_preferences;
    std::unique_ptr<huelark::TranslationSwitcher> m_translations;
};

QUICK_TEST_MAIN_WITH_SETUP(huelark, Setup)

#include "main.moc"
