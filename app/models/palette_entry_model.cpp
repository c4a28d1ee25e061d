/*
 * Flattens palette entries into rows of display values and serves them to views by role.
 * setEntries() builds the new rows, compares them with the current ones position by position and
 * announces only the differences, so views can keep what they built for unchanged rows. Changes
 * within the shared length go first, then the tail is added or cut.
 */
#include "models/palette_entry_model.h"

#include <algorithm>

namespace huelark {
namespace {

// Color leaves the switch by break, so a value outside the enumerators also ends as "color".
QString kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Pair:
        return QStringLiteral("pair");
    case EntryKind::Header:
        return QStringLiteral("header");
    case EntryKind::Spacer:
        return QStringLiteral("spacer");
    case EntryKind::Message:
        return QStringLiteral("message");
    case EntryKind::Color:
        break;
    }
    return QStringLiteral("color");
}

} // namespace

// Members are sorted by the type they hold and then by key. Text or a colour under a key not
// listed for that type is skipped, and the row keeps its default there.
PaletteEntryModel::Row PaletteEntryModel::rowFromEntry(const PaletteEntry &entry)
{
    Row row;
    row.kind = kindName(entry.kind());
    entry.forEachMember([&row](std::string_view key, const EntryValue &value) {
        if (const auto *text = std::get_if<std::string>(&value)) {
            const QString string = QString::fromUtf8(text->data(), qsizetype(text->size()));
            if (key == "name")
                row.name = string;
            else if (key == "text")
                row.text = string;
            else if (key == "bgColorHex")
                row.bgColorHex = string;
            else if (key == "fgColorHex")
                row.fgColorHex = string;
        } else if (const auto *argb = std::get_if<Argb>(&value)) {
            // fromRgba keeps the alpha channel, which the QColor constructor taking a QRgb would
            // ignore.
            const QColor color = QColor::fromRgba(*argb);
            if (key == "color")
                row.color = color;
            else if (key == "bg")
                row.bg = color;
            else if (key == "fg")
                row.fg = color;
        } else if (key == "ratio") {
            // Text and colours were handled above, so the value here has to be a double; std::get
            // throws for another type.
            row.ratio = std::get<double>(value);
        }
    });
    return row;
}

int PaletteEntryModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a row itself, has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PaletteEntryModel::data(const QModelIndex &index, int role) const
{
    // This also turns away a row past the end, which keeps the element access below within range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case KindRole:
        return row.kind;
    case NameRole:
        return row.name;
    case ColorRole:
        return row.color;
    case BgRole:
        return row.bg;
    case FgRole:
        return row.fg;
    case RatioRole:
        return row.ratio;
    case TextRole:
        return row.text;
    case BgColorHexRole:
        return row.bgColorHex;
    case FgColorHexRole:
        return row.fgColorHex;
    default:
        return {};
    }
}

QHash<int, QByteArray> PaletteEntryModel::roleNames() const
{
    // A new role needs an entry here, for its name in delegates, and a case in data(), for its
    // value.
    return {
        { KindRole, "kind" },
        { NameRole, "name" },
        { ColorRole, "color" },
        { BgRole, "bg" },
        { FgRole, "fg" },
        { RatioRole, "ratio" },
        { TextRole, "text" },
        { BgColorHexRole, "bgColorHex" },
        { FgColorHexRole, "fgColorHex" },
    };
}

// Rows are matched by position and not by identity: removing the first of three different entries
// changes rows 0 and 1 and then removes row 2.
void PaletteEntryModel::setEntries(const EntryList &entries)
{
    std::vector<Row> next;
    next.reserve(entries.size());
    std::transform(entries.begin(), entries.end(), std::back_inserter(next), &rowFromEntry);

    const int oldCount = int(m_rows.size());
    const int newCount = int(next.size());
    const int common = std::min(oldCount, newCount);
    // Runs of neighbouring changed rows go out together, kind changes apart
    // from value changes.
    const auto same = [&](int row) { return m_rows[std::size_t(row)] == next[std::size_t(row)]; };
    const auto kindChanges
        = [&](int row) { return m_rows[std::size_t(row)].kind != next[std::size_t(row)].kind; };
    for (int first = 0; first < common;) {
        if (same(first)) {
            ++first;
            continue;
        }
        const bool kindChanged = kindChanges(first);
        int last = first;
        // The run grows while the next row has changed in the same way. If rows 1 and 2 changed in
        // value and row 3 in kind, row 3 starts a run of its own.
        while (last + 1 < common && !same(last + 1) && kindChanges(last + 1) == kindChanged)
            ++last;
        if (kindChanged)
            replaceRows(next, first, last);
        else
            updateRows(next, first, last);
        first = last + 1;
    }

    if (newCount > oldCount) {
        // Qt expects the last row inclusive: growing from 3 rows to 5 announces rows 3 to 4.
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        m_rows.insert(m_rows.end(), next.begin() + oldCount, next.end());
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        m_rows.resize(next.size());
        endRemoveRows();
    }
}

void PaletteEntryModel::updateRows(std::vector<Row> &next, int first, int last)
{
    // This empties the rows of next from first to last. That is harmless to the loop in
    // setEntries(), which goes on after last and does not look back.
    std::move(next.begin() + first, next.begin() + last + 1, m_rows.begin() + first);
    emit dataChanged(index(first), index(last));
}

// Removing and inserting makes views build new delegates for these rows, where dataChanged would
// keep the old ones. The row count ends as it began, so the positions and counts held by
// setEntries() stay valid. Each half has its own begin and end calls, because the model must match
// what was announced at each end.
void PaletteEntryModel::replaceRows(std::vector<Row> &next, int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    endRemoveRows();
    beginInsertRows(QModelIndex(), first, last);
    m_rows.insert(m_rows.begin() + first, next.begin() + first, next.begin() + last + 1);
    endInsertRows();
}

} // namespace huelark
