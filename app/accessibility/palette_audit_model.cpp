/*
 * Turns the colors of a palette's entries into rows for several list models: the distinct colors,
 * a square matrix of their contrasts, and one list of collisions per deficiency. Any change to the
 * entries, to which entries are followed, or to the active flag leads to audit(), which works
 * everything out anew. The row models then compare old and new rows, so views hear of the
 * differences alone.
 */
#include "app/accessibility/palette_audit_model.h"

#include "app/color/color_tools.h"
#include "app/palettes/palette_entry_model.h"
#include "core/vision/palette_audit.h"

#include <algorithm>
#include <vector>

namespace huelark {

PaletteAuditModel::PaletteAuditModel(QObject *parent)
    : QObject(parent)
    , m_colors({ "color", "hex" })
    , m_cells({ "row", "column", "textColor", "backgroundColor", "wcag", "apca" })
{
    // A model's place in the list is its deficiency's number, which collisionsOf() and audit()
    // both rely on. The models are children of this object, which deletes them.
    for (std::size_t i = 0; i < allDeficiencies.size(); ++i)
        m_collisionModels.append(new AuditRowsModel(
            { "firstColor", "secondColor", "firstHex", "secondHex", "distance", "simulatedDistance" }, this));
}

AuditRowsModel *PaletteAuditModel::collisionsOf(int deficiency) const
{
    return deficiency >= 0 && deficiency < m_collisionModels.size() ? m_collisionModels[deficiency] : nullptr;
}

double PaletteAuditModel::collisionDistance() const
{
    return kCollisionDistance;
}

void PaletteAuditModel::setEntries(PaletteEntryModel *entries)
{
    if (entries == m_entries)
        return;
    // Without this the former entries would go on triggering audits. Entries that are destroyed
    // need no such step: Qt drops their connections and the QPointer turns null.
    if (m_entries)
        disconnect(m_entries, nullptr, this, nullptr);
    m_entries = entries;
    if (m_entries) {
        connect(m_entries, &QAbstractItemModel::dataChanged, this, &PaletteAuditModel::audit);
        connect(m_entries, &QAbstractItemModel::rowsInserted, this, &PaletteAuditModel::audit);
        connect(m_entries, &QAbstractItemModel::rowsRemoved, this, &PaletteAuditModel::audit);
        connect(m_entries, &QAbstractItemModel::modelReset, this, &PaletteAuditModel::audit);
    }
    emit entriesChanged();
    audit();
}

void PaletteAuditModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    // Switching off runs the audit too, with no colors, and that is what empties the rows.
    audit();
}

void PaletteAuditModel::audit()
{
    std::vector<Argb> distinct;
    bool truncated = false;
    if (m_entries && m_active) {
        for (const QColor &color : m_entries->colors()) {
            // Alpha is forced to opaque before the search, so 0x802196F3 and 0xFF2196F3 count as
            // one color.
            const Argb argb = ColorTools::argbOf(color) | 0xFF000000u;
            if (std::find(distinct.begin(), distinct.end(), argb) != distinct.end())
                continue;
            // Tested after the search for duplicates, so repeats of the 64 colors held do not
            // count as truncation; a 65th distinct color does.
            if (distinct.size() == std::size_t(kMaxColors)) {
                truncated = true;
                break;
            }
            distinct.push_back(argb);
        }
    }
    const PaletteAudit result = auditPalette(distinct);
    const auto qcolor = [&result](std::size_t i) { return QColor::fromRgba(result.colors[i]); };
    const auto hex
        = [&result](std::size_t i) { return ColorTools::upperHex(QColor::fromRgba(result.colors[i])); };
    const std::size_t count = result.colors.size();

    QList<QVariantList> colorRows;
    for (std::size_t i = 0; i < count; ++i)
        colorRows.append({ qcolor(i), hex(i) });

    // The audit holds each unordered pair once; the matrix shows both ways.
    std::vector<QVariantList> cells(count * count);
    // The diagonal is filled here with fixed values: a color on itself has ratio 1 and Lc 0.
    for (std::size_t i = 0; i < count; ++i)
        cells[i * count + i] = { int(i), int(i), qcolor(i), qcolor(i), 1.0, 0.0 };
    for (const AuditPair &pair : result.pairs) {
        const std::size_t a = pair.first;
        const std::size_t b = pair.second;
        // The cell of row a and column b is at a * count + b: with 3 colors the pair 0 and 2 fills
        // cells 2 and 6. The WCAG ratio is the same both ways, but the APCA value depends on which
        // color is the text.
        cells[a * count + b]
            = { int(a), int(b), qcolor(a), qcolor(b), pair.wcagRatio, pair.apcaFirstOnSecond };
        cells[b * count + a]
            = { int(b), int(a), qcolor(b), qcolor(a), pair.wcagRatio, pair.apcaSecondOnFirst };
    }

    // Taken before setRows(), because colorCount() reads the row count of m_colors.
    const int oldCount = colorCount();
    const bool wasTruncated = m_truncated;
    m_truncated = truncated;
    m_colors.setRows(colorRows);
    m_cells.setRows(QList<QVariantList>(cells.begin(), cells.end()));
    for (std::size_t d = 0; d < result.collisions.size(); ++d) {
        QList<QVariantList> rows;
        for (const AuditCollision &c : result.collisions[d].pairs)
            rows.append({ qcolor(c.first), qcolor(c.second), hex(c.first), hex(c.second), c.distance,
                c.simulatedDistance });
        m_collisionModels[qsizetype(d)]->setRows(rows);
    }
    // Sent after all the models are filled, so a handler finds the matrix and the collisions in
    // step with the new count.
    if (colorCount() != oldCount || m_truncated != wasTruncated)
        emit colorCountChanged();
}

} // namespace huelark
