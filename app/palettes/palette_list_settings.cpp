/*
 * Loads the row order of the palette list from the preferences at construction and writes it back
 * on each change. An unknown stored name or a PreferenceError is only logged and leaves the
 * default order in force.
 */
#include "app/palettes/palette_list_settings.h"

#include "app/log/log_categories.h"
#include "core/library/palette_query.h"
#include "core/prefs/preference_store.h"

namespace huelark {
namespace {
// Stored as the order's name ("oldest", "newest", "name"), as the command
// line spells it.
constexpr std::string_view paletteSortKey = "paletteSort";
} // namespace

PaletteListSettings::PaletteListSettings(PreferenceStore &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    try {
        if (const auto stored = m_preferences.readString(paletteSortKey)) {
            // The casts here and in setSortOrder() go by number, so both enums must give the same
            // order the same value.
            if (const auto order = paletteOrderFromName(*stored))
                m_sortOrder = PaletteHistoryModel::SortOrder(*order);
            else
                qCWarning(lcPrefs).noquote() << "Unknown palette order" << QString::fromStdString(*stored);
        }
    } catch (const PreferenceError &error) {
        qCWarning(lcPrefs).noquote() << "Cannot load the palette order:" << error.what();
    }
}

void PaletteListSettings::setSortOrder(PaletteHistoryModel::SortOrder order)
{
    // Spares a file write and a signal when nothing changed.
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    m_preferences.writeString(paletteSortKey, paletteOrderName(PaletteOrder(order)));
    emit sortOrderChanged();
}

} // namespace huelark
