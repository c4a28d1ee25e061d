#pragma once

#include <QObject>

namespace huelark {

class PreferenceStore;

// The user's theme mode (system, light, dark), loaded from and stored in the
// preference file. Starts as system; the stored mode arrives asynchronously.
// Like every holder, the setter changes the value, rewrites the file and
// announces the change before it returns.
class ThemeProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)

public:
    // Indices are stored: never reorder.
    enum ThemeMode { System = 0, Light = 1, Dark = 2 };
    Q_ENUM(ThemeMode)

    // Starts _loadThemeMode without waiting for it.
    explicit ThemeProvider(PreferenceStore &preferences, QObject *parent = nullptr);

    ThemeMode themeMode() const { return m_themeMode; }

    // Choosing the current mode does nothing: no write, no notification.
    Q_INVOKABLE void setThemeMode(huelark::ThemeProvider::ThemeMode mode);

signals:
    void themeModeChanged();

private:
    void loadThemeMode();

    PreferenceStore &m_preferences;
    ThemeMode m_themeMode = System;
};

} // namespace huelark
