/*
 * Swaps the application's translators when the language changes and has the QML engine refresh its
 * texts. follow() resolves a language and apply() makes the switch: it loads the new catalogues,
 * takes out the old translators while they are still alive, installs the new ones, and only then
 * retranslates and signals.
 */
#include "app/language/translation_switcher.h"

#include "app/log/log_categories.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

namespace huelark {

TranslationSwitcher::TranslationSwitcher(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{ }

TranslationSwitcher::~TranslationSwitcher()
{
    if (m_localizations)
        QCoreApplication::removeTranslator(m_localizations->translator());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

QString TranslationSwitcher::languageCode() const
{
    return m_localizations ? m_localizations->languageCode() : QString();
}

void TranslationSwitcher::follow(const std::optional<QString> &chosenLanguage)
{
    apply(AppLocalizations::resolveLanguage(chosenLanguage, QLocale::system().uiLanguages()));
}

void TranslationSwitcher::apply(const QString &languageCode)
{
    // Before the first switch the current code is a null string, so "en" or "it" gets through.
    if (languageCode == this->languageCode())
        return;
    // This throws for an unsupported language, and does so before the installed translators are
    // touched, which leaves the current language in force.
    auto localizations = AppLocalizations::lookup(QLocale(languageCode));

    // Qt's own texts: the "qt" meta catalogue pulls in qtbase, qtdeclarative, ...
    auto qtTranslator = std::make_unique<QTranslator>();
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // English skips the load because Qt's source texts are English already. When the load fails
    // for another language, the switch goes on with our catalogue alone.
    const bool haveQtTexts
        = languageCode != u"en" && qtTranslator->load(QLocale(languageCode), "qt", "_", qtDir);
    if (languageCode != u"en" && !haveQtTexts)
        qCWarning(lcL10n) << "No Qt translations for" << languageCode << "in" << qtDir;

    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    if (m_localizations)
        QCoreApplication::removeTranslator(m_localizations->translator());
    m_localizations = std::move(localizations);
    m_qtTranslator = haveQtTexts ? std::move(qtTranslator) : nullptr;
    // Installed last is asked first: ours before Qt's.
    if (m_qtTranslator)
        QCoreApplication::installTranslator(m_qtTranslator.get());
    QCoreApplication::installTranslator(m_localizations->translator());

    // The default locale is set before the retranslation, so bindings evaluated again by it
    // already see the new one.
    QLocale::setDefault(QLocale(languageCode));
    if (m_engine) {
        m_engine->setUiLanguage(languageCode);
        m_engine->retranslate();
    }
    qCInfo(lcL10n) << "Language in effect:" << languageCode;
    emit languageChanged();
}

} // namespace huelark
