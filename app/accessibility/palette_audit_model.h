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
// that appears twice (a pair's black text) is audited once, and at most
// maxColors are: the matrix grows with the square of the count. Only an
// active audit follows its entries; an inactive one holds no rows.
class PaletteAuditModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/palette_entry_model.h")
    Q_PROPERTY(huelark::PaletteEntryModel *entries READ entries WRITE setEntries NOTIFY entriesChanged FINAL)
    // The distinct colors in order: "color" (QColor) and "hex" ("#2196F3").
    Q_PROPERTY(huelark::AuditRowsModel *colors READ colors CONSTANT FINAL)
    Q_PROPERTY(int colorCount READ colorCount NOTIFY colorCountChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    // The entries hold more distinct colors than maxColors.
    Q_PROPERTY(bool truncated READ truncated NOTIFY colorCountChanged FINAL)
    Q_PROPERTY(int maxColors READ maxColors CONSTANT FINAL)
    // colorCount x colorCount cells, row by row: the row's color as text on
    // the column's as background. "row", "column", "textColor",
    // "backgroundColor", "wcag", "apca"; the diagonal has wcag 1 and apca 0.
    Q_PROPERTY(huelark::AuditRowsModel *cells READ cells CONSTANT FINAL)
    Q_PROPERTY(double collisionDistance READ collisionDistance CONSTANT FINAL)

public:
    static constexpr int kMaxColors = 64;

    explicit PaletteAuditModel(QObject *parent = nullptr);

    PaletteEntryModel *entries() const { return m_entries; }
    void setEntries(PaletteEntryModel *entries);
    AuditRowsModel *colors() { return &m_colors; }
    int colorCount() const { return int(m_colors.rowCount()); }
    bool active() const { return m_active; }
    void setActive(bool active);
    bool truncated() const { return m_truncated; }
    int maxColors() const { return kMaxColors; }
    AuditRowsModel *cells() { return &m_cells; }
    // The pairs one deficiency (ContrastChecker's order) makes collide:
    // "firstColor", "secondColor", "firstHex", "secondHex", "distance",
    // "simulatedDistance". Null for another number.
    Q_INVOKABLE huelark::AuditRowsModel *collisionsOf(int deficiency) const;
    double collisionDistance() const;

signals:
    void entriesChanged();
    void colorCountChanged();
    void activeChanged();

private:
    void audit();

    QPointer<PaletteEntryModel> m_entries;
    bool m_active = true;
    bool m_truncated = false;
    AuditRowsModel m_colors;
    AuditRowsModel m_cells;
    QList<AuditRowsModel *> m_collisionModels;
};

} // namespace huelark
