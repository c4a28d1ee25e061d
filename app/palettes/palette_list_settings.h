#pragma once

#include "app/palettes/palette_history_model.h"
#include "app/palettes/palette_library.h"

#include <QObject>

namespace huelark {

class PreferenceStore;

// How My Palettes orders its rows, kept in the preference file so that the
// list opens as it was left. Read when created; the setter rewrites the
// file and announces the change before it returns.
class PaletteListSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(huelark::PaletteHistoryModel::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY
            sortOrderChanged)

public:
    explicit PaletteListSettings(PreferenceStore &preferences, QObject *parent = nullptr);

    PaletteHistoryModel::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(PaletteHistoryModel::SortOrder order);

signals:
    void sortOrderChanged();

private:
    PreferenceStore &m_preferences;
    PaletteHistoryModel::SortOrder m_sortOrder = PaletteHistoryModel::Oldest;
};

} // namespace huelark
