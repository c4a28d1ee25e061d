#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace huelark {

class PreferenceStore;

// The user's chosen interface language, or none (follow the system). Loaded
// from and stored in the preference file. Like every holder, the setter
// changes the value, rewrites the file and announces the change before it
// returns, so a listener already finds the new choice on disk.
class LocaleProvider : public QObject {
    Q_OBJECT
    // The chosen language code, empty when the system's languages are followed.
    Q_PROPERTY(QString locale READ localeCode NOTIFY localeChanged)

public:
    // Starts _loadLocale without waiting for it.
    explicit LocaleProvider(PreferenceStore &preferences, QObject *parent = nullptr);

    const std::optional<QString> &locale() const { return m_locale; }
    QString localeCode() const { return m_locale.value_or(QString()); }

    // "system" when nothing is chosen, else the canonical language code.
    Q_INVOKABLE QString currentLocaleString() const;
    // "system" or a language code. Choosing what is current does nothing.
    Q_INVOKABLE void setLocale(const QString &code);

signals:
    void localeChanged();

private:
    void loadLocale();

    PreferenceStore &m_preferences;
    std::optional<QString> m_locale;
};

} // namespace huelark
