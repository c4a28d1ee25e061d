#pragma once

#include "app/language/app_localizations.h"

#include <QObject>
#include <QTranslator>

#include <memory>
#include <optional>

class QQmlEngine;

namespace huelark {

// Keeps the installed translations in step with the language in effect: our
// catalogue first, then Qt's own texts for its standard controls. Every open
// screen is retranslated at once.
class TranslationSwitcher : public QObject {
    Q_OBJECT

public:
    explicit TranslationSwitcher(QQmlEngine *engine, QObject *parent = nullptr);
    ~TranslationSwitcher() override;

    // Resolves the chosen language (none: the system's preferred languages)
    // and applies the result when it differs from the current one.
    void follow(const std::optional<QString> &chosenLanguage);
    // Applies a supported language code ("en" or "it").
    void apply(const QString &languageCode);

    // The engine whose screens are retranslated (tests make one per file).
    void setEngine(QQmlEngine *engine) { m_engine = engine; }

    QString languageCode() const;
    const AppLocalizations &localizations() const { return *m_localizations; }

signals:
    void languageChanged();

private:
    QQmlEngine *m_engine;
    std::unique_ptr<AppLocalizations> m_localizations;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace huelark
