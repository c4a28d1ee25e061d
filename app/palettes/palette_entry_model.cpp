/*
 * Turns palette entries into list rows and moves the shown list to them with row signals instead
 * of a reset. Generated entries go through rowFromEntry() and stored ones through
 * rowFromDecoded(); both give Row values whose kind is a name a delegate can be chosen by.
 * applyRows() then compares them with m_rows position by position, so an entry inserted at the
 * front counts as a change to the rows after it, not as a move. Every change to m_rows is made
 * there or in its two helpers.
 */
#include "app/palettes/palette_entry_model.h"

#include "app/log/log_categories.h"
#include "core/palette/palette_error.h"

#include <algorithm>
#include <optional>

namespace huelark {
namespace {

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

// Absent or not a string: none.
std::optional<QString> textMember(const DecodedEntry &entry, const char *key)
{
    const auto value = entry.find(key);
    if (value == entry.end() || !value->is_string())
        return std::nullopt;
    const auto &text = value->get_ref<const std::string &>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Absent or not an integer: an invalid color.
QColor colorMember(const DecodedEntry &entry, const char *key)
{
    if (!entry.contains(key))
        return {};
    try {
        return QColor::fromRgba(decodedColor(entry, key));
    } catch (const PaletteEntryError &) {
        return {};
    }
}

} // namespace

PaletteEntryModel::Row PaletteEntryModel::rowFromEntry(const PaletteEntry &entry)
{
    Row row;
    row.kind = kindName(entry.kind());
    entry.forEachMember([&row](std::string_view key, const EntryValue &value) {
        // The type of the value is tested before its key, so a known key with a value of another
        // type leaves its field empty.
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
            const QColor color = QColor::fromRgba(*argb);
            if (key == "color")
                row.color = color;
            else if (key == "bg")
                row.bg = color;
            else if (key == "fg")
                row.fg = color;
        } else if (key == "ratio") {
            // std::get throws unless the value is a double; strings and colors were handled above.
            row.ratio = std::get<double>(value);
        }
    });
    return row;
}

PaletteEntryModel::Row PaletteEntryModel::rowFromDecoded(const DecodedEntry &entry, std::size_t position)
{
    Row row;
    // The kind until proven otherwise: an element that is not an object, or is incomplete, keeps
    // it.
    row.kind = kindName(EntryKind::Color);
    if (!entry.is_object()) {
        qCWarning(lcPalette).noquote()
            << "Palette entry" << position
            << "is not an object, shown as an empty color:" << entry.dump().c_str();
        return row;
    }
    const auto text = textMember(entry, "text");
    const auto bgColorHex = textMember(entry, "bgColorHex");
    const auto fgColorHex = textMember(entry, "fgColorHex");
    row.name = textMember(entry, "name").value_or(QString());
    row.text = text.value_or(QString());
    row.bgColorHex = bgColorHex.value_or(QString());
    row.fgColorHex = fgColorHex.value_or(QString());
    row.color = colorMember(entry, "color");
    row.bg = colorMember(entry, "bg");
    row.fg = colorMember(entry, "fg");
    const auto ratio = entry.find("ratio");
    // Kept apart from the value, since a missing ratio and a stored 0 both leave row.ratio at 0.
    const bool hasRatio = ratio != entry.end() && ratio->is_number();
    if (hasRatio)
        row.ratio = ratio->get<double>();

    const EntryKind kind = decodedEntryKind(entry);
    // Completeness is judged by presence, not content: a header with two empty color strings stays
    // a header, while a pair with a bg and a ratio but no readable fg becomes a color row that
    // keeps both.
    bool complete = true;
    switch (kind) {
    case EntryKind::Pair:
        complete = row.bg.isValid() && row.fg.isValid() && hasRatio;
        break;
    case EntryKind::Header:
        complete = bgColorHex && fgColorHex;
        break;
    case EntryKind::Message:
        complete = text.has_value();
        break;
    case EntryKind::Color:
        complete = row.color.isValid();
        break;
    case EntryKind::Spacer:
        break;
    }
    if (complete)
        row.kind = kindName(kind);
    else
        qCWarning(lcPalette).noquote()
            << "Palette entry" << position
            << "lacks a value of its kind, shown as a color row:" << entry.dump().c_str();
    return row;
}

int PaletteEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PaletteEntryModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index that is invalid, out of range, from another model or with a parent, so the
    // row access below stays in bounds.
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

void PaletteEntryModel::setEntries(const EntryList &entries)
{
    std::vector<Row> next;
    next.reserve(entries.size());
    std::transform(entries.begin(), entries.end(), std::back_inserter(next), &rowFromEntry);
    applyRows(next);
}

void PaletteEntryModel::setDecodedEntries(const std::vector<DecodedEntry> &entries)
{
    std::vector<Row> next;
    next.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        next.push_back(rowFromDecoded(entries[i], i));
    applyRows(next);
}

QList<QColor> PaletteEntryModel::colors() const
{
    // The order within a row is color, bg, fg; a damaged pair shown as a color row still gives the
    // color it has.
    QList<QColor> colors;
    for (const Row &row : m_rows)
        for (const QColor &color : { row.color, row.bg, row.fg })
            if (color.isValid())
                colors.append(color);
    return colors;
}

void PaletteEntryModel::applyRows(std::vector<Row> &next)
{
    // With three old rows and four new ones, if row 0 is equal, row 1 has a new color and row 2
    // turns from color to pair, the signals are dataChanged for 1, remove and insert for 2, and an
    // insert for 3.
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
        // A run ends at an equal row or where the sort of change differs, as one signal cannot
        // serve both.
        while (last + 1 < common && !same(last + 1) && kindChanges(last + 1) == kindChanged)
            ++last;
        if (kindChanged)
            replaceRows(next, first, last);
        else
            updateRows(next, first, last);
        // Rows up to last now hold their new values and are not looked at again, which matters as
        // updateRows() may have moved them out of next.
        first = last + 1;
    }

    // The common rows already match, and only the tail is left; m_rows must change between the
    // begin and end calls, which tell views the exact range.
    if (newCount > oldCount) {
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
    std::move(next.begin() + first, next.begin() + last + 1, m_rows.begin() + first);
    // Without a list of roles, the signal means that any role may have changed.
    emit dataChanged(index(first), index(last));
}

void PaletteEntryModel::replaceRows(std::vector<Row> &next, int first, int last)
{
    // Removing and inserting at the same place brings the row count back, so the positions in
    // m_rows and next still correspond for the rest of the loop in applyRows().
    beginRemoveRows(QModelIndex(), first, last);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    endRemoveRows();
    beginInsertRows(QModelIndex(), first, last);
    m_rows.insert(m_rows.begin() + first, next.begin() + first, next.begin() + last + 1);
    endInsertRows();
}

} // namespace huelark
