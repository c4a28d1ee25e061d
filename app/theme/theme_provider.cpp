/*
 * Keeps one theme mode in memory and mirrors it to a preference: a zero timer queued by the
 * constructor reads it once the event loop runs, and the setter writes each change back.
 */
#include "app/theme/theme_provider.h"

#include "app/log/log_categories.h"
#include "core/prefs/preference_store.h"

#include <QTimer>

namespace huelark {
namespace {
constexpr std::string_view themeModeKey = "themeMode";
}

ThemeProvider::ThemeProvider(PreferenceStore &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // Dropped if this object is destroyed first.
    QTimer::singleShot(0, this, &ThemeProvider::loadThemeMode);
}

void ThemeProvider::loadThemeMode()
{
    std::int64_t index = 0;
    try {
        index = m_preferences.readInt(themeModeKey).value_or(0);
    } catch (const PreferenceError &error) {
        qCCritical(lcPrefs).noquote() << "Cannot load the theme mode:" << error.what();
        return;
    }
    // Checked before the cast: 0, 1 and 2 pass, while -1 or 3 leaves the mode as it was.
    if (index < System || index > Dark) {
        qCCritical(lcPrefs) << "Cannot load the theme mode: stored index" << index << "is out of range";
        return;
    }
    m_themeMode = ThemeMode(index);
    emit themeModeChanged();
}

void ThemeProvider::setThemeMode(ThemeMode mode)
{
    if (mode == m_themeMode)
        return;
    m_themeMode = mode;
    // A failed write is logged by the store; the choice stays in memory.
    m_preferences.writeInt(themeModeKey, mode);
    emit themeModeChanged();
}

} // namespace huelark
