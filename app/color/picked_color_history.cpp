/*
 * Keeps distinct ARGB values in order of last use, shows them as a list model and mirrors them in
 * one preference string. The constructor reads that string once; later changes go through addArgb,
 * which edits the rows and then has store rewrite the whole string. Row order, list order and text
 * order are the same, newest first.
 */
#include "app/color/picked_color_history.h"

#include "app/log/log_categories.h"
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/gamut.h"
#include "core/exchange/css_hex.h"
#include "core/prefs/preference_store.h"

#include <QRegularExpression>
#include <QStringList>

namespace huelark {
namespace {

constexpr std::string_view historyKey = "pickedColors";

std::optional<Argb> argbFromStoredText(const QString &text)
{
    // Stricter than the CSS parser, which would also take other color forms: only the lower-case
    // hex forms pass, so "#2196f3" is read and "#2196F3" is skipped.
    static const QRegularExpression form(QStringLiteral("^#([0-9a-f]{6}|[0-9a-f]{8})$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return colorspace::argbFromColor(colorspace::parseCssColor(text.toStdString()));
}

} // namespace

PickedColorHistory::PickedColorHistory(PreferenceStore &preferences, QObject *parent)
    : QAbstractListModel(parent)
    , m_preferences(preferences)
{
    std::optional<std::string> stored;
    try {
        stored = m_preferences.readString(historyKey);
    } catch (const PreferenceError &error) {
        qCCritical(lcPrefs).noquote() << "Cannot load the picked colors:" << error.what();
    }
    if (!stored)
        return;
    // Appending keeps the stored order. Of duplicates the first, newest one stays, and once the
    // list is full the older rest is dropped.
    for (const QString &text : QString::fromStdString(*stored).split(u' ', Qt::SkipEmptyParts)) {
        const auto argb = argbFromStoredText(text);
        if (!argb)
            qCWarning(lcPrefs).noquote() << "Skipping a stored picked color that is not #rrggbb or #rrggbbaa";
        else if (!m_colors.contains(*argb) && m_colors.size() < capacity)
            m_colors.append(*argb);
    }
}

int PickedColorHistory::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colors.size());
}

QVariant PickedColorHistory::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_colors.size())
        return {};
    const Argb argb = m_colors[index.row()];
    switch (role) {
    case ColorRole:
        return QColor::fromRgba(argb);
    case HexRole:
        return QString::fromStdString(cssHexCode(argb));
    default:
        return {};
    }
}

QHash<int, QByteArray> PickedColorHistory::roleNames() const
{
    return { { ColorRole, "swatchColor" }, { HexRole, "hexText" } };
}

QColor PickedColorHistory::colorAt(int row) const
{
    return row >= 0 && row < m_colors.size() ? QColor::fromRgba(m_colors[row]) : QColor();
}

void PickedColorHistory::add(const QColor &color)
{
    if (color.isValid())
        addArgb(color.rgba());
}

void PickedColorHistory::addCopiedText(const QString &text)
{
    try {
        addArgb(colorspace::argbFromColor(colorspace::parseCssColor(text.toStdString())));
    } catch (const colorspace::CssColorError &) {
        // Not a color: nothing to remember.
    }
}

void PickedColorHistory::addArgb(Argb argb)
{
    // A color already in front needs no row change and no write.
    const qsizetype row = m_colors.indexOf(argb);
    if (row == 0)
        return;
    if (row > 0) {
        // Views must be told before and after the list changes. A move up names the target row
        // directly: from row 3 to 0, the old rows 0 to 2 each shift down by one.
        beginMoveRows({}, int(row), int(row), {}, 0);
        m_colors.move(row, 0);
        endMoveRows();
    } else {
        beginInsertRows({}, 0, 0);
        m_colors.prepend(argb);
        endInsertRows();
        if (m_colors.size() > capacity) {
            // With 20 colors held, the insert makes 21 and the oldest, at row 20, goes. The count
            // ends where it began, so countChanged is sent only when the list really grew.
            beginRemoveRows({}, capacity, capacity);
            m_colors.removeLast();
            endRemoveRows();
        } else {
            emit countChanged();
        }
    }
    // Written last, once the list is back within its capacity.
    store();
}

void PickedColorHistory::store()
{
    QStringList texts;
    for (const Argb argb : m_colors)
        texts.append(QString::fromStdString(cssHexCode(argb)));
    m_preferences.writeString(historyKey, texts.join(u' ').toStdString());
}

} // namespace huelark
