#pragma once

#include "core/color/argb.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>

namespace huelark {

class PreferenceStore;

// The last colors the user copied or picked with the eyedropper anywhere in
// the program, newest first, at most `capacity`; a color already there moves
// to the front. Kept in the preference file (key pickedColors, "#rrggbb" or
// "#rrggbbaa" texts separated by spaces), so a damaged file is handled as
// the preferences are; entries of a stored value that are not such texts are
// skipped. The rows move, arrive and leave in place; the list is never reset.
class PickedColorHistory : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    static constexpr int capacity = 20;
    enum Role { ColorRole = Qt::UserRole + 1, HexRole };

    explicit PickedColorHistory(PreferenceStore &preferences, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Puts the color first and stores the list.
    Q_INVOKABLE void add(const QColor &color);
    // The color a copied text names, when it is a CSS color (mapped into
    // sRGB); other text is not a color and is left out.
    Q_INVOKABLE void addCopiedText(const QString &text);
    Q_INVOKABLE QColor colorAt(int row) const;

signals:
    void countChanged();

private:
    void addArgb(Argb argb);
    void store();

    PreferenceStore &m_preferences;
    QList<Argb> m_colors;
};

} // namespace huelark
