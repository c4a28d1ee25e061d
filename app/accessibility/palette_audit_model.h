#pragma once

#include "app/accessibility/audit_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace huelark {

class PaletteEntryModel;

// The accessibility audit of the palette a list of entries shows, kept up
// to date as the entries change (a generator follows its picker): its
// distinct colors, every ordered pair with both measures, and for each
// color-vision deficiency (severity 1) the pairs it makes collide. A color
// that appears twice (a pair's black text) is audited once.
class PaletteAuditModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/palette_entry_model.h")
    Q_PROPERTY(huelark::PaletteEntryModel *entries READ entries WRITE setEntries NOTIFY entriesChanged)
    // The distinct colors in order: "color" (QColor) and "hex" ("#2196F3").
    Q_PROPERTY(huelark::AuditRowsModel *colors READ colors CONSTANT)
    Q_PROPERTY(int colorCount READ colorCount NOTIFY colorCountChanged)
    // colorCount x colorCount cells, row by row: the row's color as text on
    // the column's as background. "row", "column", "textColor",
    // "backgroundColor", "wcag", "apca"; the diagonal has wcag 1 and apca 0.
    Q_PROPERTY(huelark::AuditRowsModel *cells READ cells CONSTANT)
    // Per deficiency in ContrastChecker's order, one model each: "firstColor",
    // "secondColor", "firstHex", "secondHex", "distance", "simulatedDistance".
    Q_PROPERTY(QList<huelark::AuditRowsModel *> collisions READ collisions CONSTANT)
    Q_PROPERTY(double collisionDistance READ collisionDistance CONSTANT)

public:
    explicit PaletteAuditModel(QObject *parent = nullptr);

    PaletteEntryModel *entries() const { return m_entries; }
    void setEntries(PaletteEntryModel *entries);
    AuditRowsModel *colors() { return &m_colors; }
    int colorCount() const { return int(m_colors.rowCount()); }
    AuditRowsModel *cells() { return &m_cells; }
    QList<AuditRowsModel *> collisions() const { return m_collisionModels; }
    double collisionDistance() const;

signals:
    void entriesChanged();
    void colorCountChanged();

private:
    void audit();

    QPointer<PaletteEntryModel> m_entries;
    AuditRowsModel m_colors;
    AuditRowsModel m_cells;
    QList<AuditRowsModel *> m_collisionModels;
};

} // namespace huelark
