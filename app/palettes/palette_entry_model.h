#pragma once

#include "core/palette/palette_entry.h"
#include "core/palette/stored_entries.h"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace huelark {

// One row per palette entry, for a list that picks its delegate by "kind".
// setEntries() changes the rows in place: a palette that follows a picker
// drag signals only the rows whose values changed, so the list keeps its
// delegates instead of building them again on every step.
class PaletteEntryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Palette entries come from the screen's state object")

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "color", "pair", "header", "spacer" or "message"
        NameRole,
        ColorRole,
        BgRole,
        FgRole,
        RatioRole,
        TextRole,
        BgColorHexRole,
        FgColorHexRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows whose values changed signal dataChanged; rows are inserted or
    // removed at the end only when the count changes; a row whose kind
    // changes is removed and inserted again, since a delegate is chosen by
    // kind only when it is created. Never a reset.
    void setEntries(const EntryList &entries);
    // The same rows from a stored palette, updated in place the same way:
    // colors from their integers, "ratio" from any JSON number, texts from
    // strings. What cannot be read never fails: a value of the wrong type
    // counts as absent, and an element that is not an object, or a pair,
    // header or message that lacks one of its values, becomes a "color" row
    // with whatever it had (logged, as the palette is damaged).
    void setDecodedEntries(const std::vector<DecodedEntry> &entries);

    // The colors the rows carry, in order: a color row's color, a pair's
    // background and then its text; rows without a valid color give none.
    QList<QColor> colors() const;

private:
    // An entry's members as the roles read them; absent members stay empty.
    struct Row {
        QString kind;
        QString name;
        QColor color;
        QColor bg;
        QColor fg;
        double ratio = 0;
        QString text;
        QString bgColorHex;
        QString fgColorHex;

        bool operator==(const Row &) const = default;
    };
    static Row rowFromEntry(const PaletteEntry &entry);
    static Row rowFromDecoded(const DecodedEntry &entry, std::size_t position);

    // Moves the rows to `next` with the fewest signals.
    void applyRows(std::vector<Row> &next);

    // The rows from first to last (inclusive) take their new values.
    void replaceRows(std::vector<Row> &next, int first, int last);
    void updateRows(std::vector<Row> &next, int first, int last);

    std::vector<Row> m_rows;
};

} // namespace huelark
