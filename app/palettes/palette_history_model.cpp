#include "app/palettes/palette_history_model.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/palettes/palette_library.h"
#include "core/models/palette_item.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace huelark {
namespace {

// The stored value is an instant either way; the flag only says whether it
// was taken in UTC. The list shows the day it was where the user is now.
QString localDate(const DateTime &date)
{
    const qint64 ms = date.microsecondsSinceEpoch / 1000
        - (date.microsecondsSinceEpoch % 1000 < 0 ? 1 : 0); // floored, like the file keeps it
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

PaletteHistoryModel::PaletteHistoryModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

PaletteHistoryModel::PaletteHistoryModel(PaletteLibrary *library, QObject *parent)
    : QAbstractListModel(parent)
{
    setLibrary(library);
}

PaletteHistoryModel::~PaletteHistoryModel() = default;

void PaletteHistoryModel::setLibrary(PaletteLibrary *library)
{
    if (library == m_library)
        return;
    beginResetModel();
    disconnect(m_following);
    m_library = library;
    m_rows.clear();
    if (m_library) {
        for (const StoreKey &key : m_library->keys())
            m_rows.push_back(Row { key, std::nullopt });
        m_following = connect(m_library, &PaletteLibrary::paletteChanged, this, &PaletteHistoryModel::follow);
    }
    endResetModel();
    emit libraryChanged();
    emit countChanged();
}

int PaletteHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PaletteHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    Row &row = m_rows[std::size_t(index.row())];
    if (!row.shown)
        row.shown = build(row.key);
    const Shown &shown = *row.shown;
    switch (role) {
    case KeyRole:
        return shown.key;
    case NameRole:
        return shown.name;
    case HasNameRole:
        return !shown.name.isEmpty();
    case PreviewColorRole:
        return shown.previewColor;
    case CreatedOnRole:
        return shown.createdOn;
    default:
        return {};
    }
}

QHash<int, QByteArray> PaletteHistoryModel::roleNames() const
{
    return {
        { KeyRole, "key" },
        { NameRole, "name" },
        { HasNameRole, "hasName" },
        { PreviewColorRole, "previewColor" },
        { CreatedOnRole, "createdOn" },
    };
}

PaletteHistoryModel::Shown PaletteHistoryModel::build(const StoreKey &key) const
{
    Shown shown;
    // Automatic keys count up from 0 and fit an int long before they run out.
    if (const auto *integer = std::get_if<std::uint32_t>(&key))
        shown.key = *integer <= std::uint32_t(std::numeric_limits<int>::max()) ? QVariant(int(*integer))
                                                                               : QVariant(qint64(*integer));
    else
        shown.key = QString::fromStdString(std::get<std::string>(key));
    shown.previewColor = QColor::fromRgba(PaletteItem::fallbackPreviewColor);

    const auto item = m_library ? m_library->itemAt(key) : nullptr;
    if (!item) {
        qCWarning(lcPalette).noquote() << "No palette under key" << QString::fromStdString(describeKey(key));
        return shown;
    }
    ++m_rowsBuilt;
    qCDebug(lcPalette).noquote() << "palette" << QString::fromStdString(describeKey(key))
                                 << QString::fromStdString(item->jsonData());
    if (item->name())
        shown.name = QString::fromStdString(*item->name());
    shown.previewColor = QColor::fromRgba(item->previewColor());
    shown.createdOn = localDate(item->creationDate());
    return shown;
}

void PaletteHistoryModel::follow(const StoreKey &key)
{
    if (!m_library)
        return;
    const bool present = m_library->itemAt(key) != nullptr;
    const auto at = std::lower_bound(
        m_rows.begin(), m_rows.end(), key, [](const Row &row, const StoreKey &k) { return row.key < k; });
    const int position = int(at - m_rows.begin());
    const bool listed = at != m_rows.end() && at->key == key;
    if (present && !listed) {
        beginInsertRows({}, position, position);
        m_rows.insert(at, Row { key, std::nullopt });
        endInsertRows();
        emit countChanged();
    } else if (!present && listed) {
        beginRemoveRows({}, position, position);
        m_rows.erase(at);
        endRemoveRows();
        emit countChanged();
    } else if (present && listed) {
        at->shown.reset();
        emit dataChanged(index(position), index(position));
    }
}

void PaletteHistoryModel::deleteAt(int row)
{
    if (!m_library || row < 0 || row >= count())
        return;
    const StoreKey key = m_rows[std::size_t(row)].key;
    const auto item = m_library->remove(key);
    if (!item)
        return;
    // The row goes now, not a frame later when the change arrives.
    follow(key);

    NoticeQueue::Notice notice;
    // An empty name reads "Palette" here as a missing one does; the row says
    // "Unnamed Palette" for both.
    const bool named = item->name() && !item->name()->empty();
    notice.text = qtTrId("paletteDeletedNotice")
                      .arg(named ? QString::fromStdString(*item->name()) : QStringLiteral("Palette"));
    notice.durationMs = deletedNoticeDuration;
    notice.actionLabel = qtTrId("cancel");
    notice.action = [library = QPointer(m_library), key, item] {
        if (library)
            library->restore(key, item);
        else
            qCWarning(lcPalette) << "The palette store is gone; the deleted palette stays deleted";
    };
    m_library->notices().show(std::move(notice));
}

} // namespace huelark
