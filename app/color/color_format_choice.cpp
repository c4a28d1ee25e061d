/*
 * Keeps the ordered list of color formats, each shown or hidden, as a list model backed by one
 * preference string. The constructor merges the stored ids with the full default list, so each
 * known format has exactly one row. After that setShown() and move() change a row, tell the views,
 * and call store(), which writes the string and announces the new list of shown formats.
 */
#include "app/color/color_format_choice.h"

#include "app/log/log_categories.h"
#include "core/colorspace/color_space.h"
#include "core/prefs/preference_store.h"

namespace huelark {
namespace {
constexpr std::string_view formatsKey = "colorFormats";
}

QStringList ColorFormatChoice::defaultOrder()
{
    QStringList ids { QStringLiteral("hex") };
    for (const colorspace::Space space : colorspace::allSpaces)
        ids.append(QString::fromUtf8(
            colorspace::spaceName(space).data(), qsizetype(colorspace::spaceName(space).size())));
    return ids;
}

ColorFormatChoice::ColorFormatChoice(PreferenceStore &preferences, QObject *parent)
    : QAbstractListModel(parent)
    , m_preferences(preferences)
{
    const QStringList all = defaultOrder();
    std::optional<std::string> stored;
    try {
        stored = m_preferences.readString(formatsKey);
    } catch (const PreferenceError &error) {
        // A failed read leaves stored unset, so it ends like a missing key: every format shown in
        // the default order.
        qCCritical(lcPrefs).noquote() << "Cannot load the color formats:" << error.what();
    }
    if (stored) {
        for (const QString &id : QString::fromStdString(*stored).split(u' ', Qt::SkipEmptyParts)) {
            // A known id that appears twice keeps its first place, and the repeat is dropped
            // without a warning.
            const bool known = all.contains(id);
            if (known && std::none_of(m_formats.begin(), m_formats.end(), [&](const Format &f) {
                    return f.id == id;
                }))
                m_formats.append({ id, true });
            else if (!known)
                qCWarning(lcPrefs).noquote() << "Skipping an unknown stored color format";
        }
    }
    // Adds the formats not placed yet: shown when nothing was stored, hidden otherwise. A stored
    // "hex" thus gives hex as the one shown row, with the spaces hidden after it, and a stored
    // list without ids hides everything.
    for (const QString &id : all) {
        if (std::none_of(m_formats.begin(), m_formats.end(), [&](const Format &f) { return f.id == id; }))
            m_formats.append({ id, !stored });
    }
}

int ColorFormatChoice::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_formats.size());
}

QVariant ColorFormatChoice::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_formats.size())
        return {};
    const Format &format = m_formats[index.row()];
    switch (role) {
    case FormatRole:
        return format.id;
    case ShownRole:
        return format.shown;
    default:
        return {};
    }
}

QHash<int, QByteArray> ColorFormatChoice::roleNames() const
{
    return { { FormatRole, "formatId" }, { ShownRole, "shown" } };
}

QStringList ColorFormatChoice::shownFormats() const
{
    QStringList ids;
    for (const Format &format : m_formats) {
        if (format.shown)
            ids.append(format.id);
    }
    return ids;
}

void ColorFormatChoice::setShown(int row, bool shown)
{
    // A row already in the wanted state stops here too, which spares a signal and a write.
    if (row < 0 || row >= m_formats.size() || m_formats[row].shown == shown)
        return;
    m_formats[row].shown = shown;
    emit dataChanged(index(row), index(row), { ShownRole });
    store();
}

void ColorFormatChoice::move(int from, int to)
{
    const int count = int(m_formats.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // Qt's destination is the row before which the moved row lands.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // QList::move() takes the final index, unlike the call above: moving row 1 to 3 announces
    // destination 4 there, while moving row 3 to 1 announces 1.
    m_formats.move(from, to);
    endMoveRows();
    store();
}

void ColorFormatChoice::store()
{
    // Hidden rows are not written, so an order the user gave them lasts until the next load, which
    // puts them in the default order.
    const QStringList shown = shownFormats();
    m_preferences.writeString(formatsKey, shown.join(u' ').toStdString());
    emit shownFormatsChanged();
}

} // namespace huelark
