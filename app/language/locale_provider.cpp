/*
 * Holds the chosen language in memory and mirrors it in the preference store. "No choice" is an
 * empty optional in memory, the word "system" in calls and, after setLocale(), a removed key in
 * the store.
 */
#include "app/language/locale_provider.h"

#include "app/language/language_codes.h"
#include "app/log/log_categories.h"
#include "core/prefs/preference_store.h"

#include <QTimer>

namespace huelark {
namespace {
constexpr std::string_view languageCodeKey = "languageCode";
const QString systemChoice = QStringLiteral("system");
} // namespace

LocaleProvider::LocaleProvider(PreferenceStore &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // Runs from the event loop, so listeners connected right after construction still hear the
    // first localeChanged. The call is dropped if this object is destroyed before then.
    QTimer::singleShot(0, this, &LocaleProvider::loadLocale);
}

void LocaleProvider::loadLocale()
{
    std::optional<std::string> stored;
    try {
        stored = m_preferences.readString(languageCodeKey);
    } catch (const PreferenceError &error) {
        qCCritical(lcPrefs).noquote() << "Cannot load the language:" << error.what();
        // A failed read keeps the value as it was and announces nothing.
        return;
    }
    const QString code = stored ? QString::fromStdString(*stored) : systemChoice;
    m_locale = code == systemChoice ? std::nullopt : std::optional<QString>(code);
    emit localeChanged();
}

QString LocaleProvider::currentLocaleString() const
{
    return m_locale ? canonicalLanguageCode(*m_locale) : systemChoice;
}

void LocaleProvider::setLocale(const QString &code)
{
    // The comparison uses the canonical code: with "iw" stored, setting "he" changes nothing.
    if (currentLocaleString() == code)
        return;
    // A failed write is logged by the store; the choice stays in memory.
    if (code == systemChoice) {
        m_locale.reset();
        m_preferences.remove(languageCodeKey);
    } else {
        m_locale = code;
        m_preferences.writeString(languageCodeKey, code.toStdString());
    }
    emit localeChanged();
}

} // namespace huelark
