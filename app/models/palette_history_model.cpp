/*
 * Lists the palettes of the open store as rows for a view and lets the user delete one with an
 * offer to undo it. The rows hold just keys at first, and data() builds and caches what a row
 * shows when it is first asked for. Store changes arrive through a subscription and go to
 * follow(), which compares the store with the list and inserts, removes or refreshes one row.
 * deleteAt() calls follow() itself as well, and its notice carries the deleted record so that
 * restore() can put it back. The rows must stay sorted by key, because follow() finds its place by
 * binary search.
 */
#include "models/palette_history_model.h"

#include "log/log_categories.h"
#include "models/palette_item.h"
#include "notices/notice_queue.h"
#include "notices/store_notices.h"
#include "startup/app_services.h"
#include "store/store.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace huelark {
namespace {

// The stored value is an instant either way; the flag only says whether it
// was taken in UTC. The list shows the day it was where the user is now.
QString localDate(const DateTime &date)
{
    // Division truncates towards zero, which would move an instant before 1970 forward. For -1500
    // microseconds, -1500 / 1000 is -1 and the remainder -500 is negative, so the result is -2;
    // -2000 has no remainder and stays -2.
    const qint64 ms = date.microsecondsSinceEpoch / 1000
        - (date.microsecondsSinceEpoch % 1000 < 0 ? 1 : 0); // floored, like the file keeps it
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).toString(QStringLiteral("dd/MM/yyyy"));
}

// What a delete or restore tells the user when its write fails; the store
// rolls the change back itself.
WriteCallback failureNotice(std::weak_ptr<Store> weakStore, QPointer<NoticeQueue> notices, const char *textId)
{
    // The callback also runs after a write that succeeded, with a null error, and then does
    // nothing. It holds the store and the queue weakly, so a pending write keeps neither alive.
    // textId is kept as a bare pointer and must outlive the write, as a string literal does.
    return
        [weakStore = std::move(weakStore), notices = std::move(notices), textId](std::exception_ptr error) {
            const auto store = weakStore.lock();
            if (error && store && notices)
                noticeWriteFailed(*notices, textId, storeFailureReason(*store, error));
        };
}

// Runs from the notice's action, possibly long after the delete and after the model is gone, so
// everything it needs is passed in. The row comes back through the store's change and follow(),
// not from here.
void restore(const std::weak_ptr<Store> &weakStore, const StoreKey &key,
    const std::shared_ptr<StoredRecord> &record, const QPointer<NoticeQueue> &notices)
{
    const auto store = weakStore.lock();
    if (!store) {
        qCWarning(lcPalette) << "The palette store is gone; the deleted palette stays deleted";
        return;
    }
    // A delete whose write failed was rolled back: the record is there already.
    if (record->isInStore())
        return;
    const WriteCallback failed = failureNotice(weakStore, notices, "paletteRestoreFailed");
    // putRecord can fail by throwing as well as through its callback; both ways end in the same
    // notice.
    try {
        store->putRecord(key, record, failed);
    } catch (...) {
        failed(std::current_exception());
    }
}

} // namespace

// Takes the keys first and subscribes last. Without a store the list stays empty for good, since
// nothing here looks for one again.
PaletteHistoryModel::PaletteHistoryModel(QObject *parent)
    : QAbstractListModel(parent)
{
    Store *store = AppServices::current().paletteItems();
    if (!store) {
        qCWarning(lcPalette) << "No palette store is open: the history is empty";
        return;
    }
    // Held weakly: the model does not keep the store open, and each later use has to lock it and
    // cope with its being gone.
    m_store = store->weak_from_this();
    m_rows.reserve(store->recordCount());
    // Just the keys are copied, so no palette is read until a view asks for its row. They must
    // come in ascending order, as follow() searches m_rows with lower_bound.
    for (std::size_t i = 0; i < store->recordCount(); ++i)
        m_rows.push_back(Row { store->keyAt(i), std::nullopt });
    m_subscription = store->subscribe([this](const StoreChange &change) { follow(change.key); });
}

PaletteHistoryModel::~PaletteHistoryModel()
{
    // The subscription captures this, so it has to end before the model does. A store that is
    // already gone has nothing left to call.
    if (const auto store = m_store.lock(); store && m_subscription)
        store->unsubscribe(*m_subscription);
}

int PaletteHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PaletteHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Building happens inside a const read, once per row, and the result serves all roles until
    // follow() resets it. A row whose palette was not found is cached too, with its key and the
    // fallback colour.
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
    // Set before the lookup, so a row without a palette still has a valid colour to draw.
    shown.previewColor = QColor::fromRgba(PaletteItem::fallbackPreviewColor);

    const auto store = m_store.lock();
    const auto item = store ? std::dynamic_pointer_cast<PaletteItem>(store->recordFor(key)) : nullptr;
    if (!item) {
        qCWarning(lcPalette).noquote() << "No palette under key" << QString::fromStdString(describeKey(key));
        return shown;
    }
    // Counts just the rows built from a palette that was found, not the failed lookups above.
    ++m_rowsBuilt;
    qCDebug(lcPalette).noquote() << "palette" << QString::fromStdString(describeKey(key))
                                 << QString::fromStdString(item->jsonData());
    if (item->name())
        shown.name = QString::fromStdString(*item->name());
    shown.previewColor = QColor::fromRgba(item->previewColor());
    shown.createdOn = localDate(item->creationDate());
    return shown;
}

// Brings the row of one key in line with the store, whatever kind of change was reported. Calling
// it twice is harmless: after a delete the second call finds the key neither stored nor listed and
// does nothing.
void PaletteHistoryModel::follow(const StoreKey &key)
{
    const auto store = m_store.lock();
    if (!store)
        return;
    const bool present = store->recordFor(key) != nullptr;
    // The first row whose key is not less than the given one. With keys 2, 5 and 9, key 7 gives
    // position 2, where it would be inserted, and key 5 gives position 1, where it is already
    // listed.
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
        // The cached values go before the signal, because a view may read the row again while
        // dataChanged is being emitted.
        at->shown.reset();
        emit dataChanged(index(position), index(position));
    }
}

void PaletteHistoryModel::deleteAt(int row)
{
    const auto store = m_store.lock();
    if (!store || row < 0 || row >= count())
        return;
    // A copy, since follow() erases the row it comes from and the undo action needs the key later.
    const StoreKey key = m_rows[std::size_t(row)].key;
    const auto record = store->recordFor(key);
    const auto item = std::dynamic_pointer_cast<PaletteItem>(record);
    const QString shownName
        = item && item->name() ? QString::fromStdString(*item->name()) : QStringLiteral("Palette");

    const QPointer<NoticeQueue> notices(&AppServices::current().notices());
    const WriteCallback failed = failureNotice(m_store, notices, "paletteDeleteFailed");
    // If the delete throws, the row stays and no undo is offered. A failure reported later through
    // the callback gives its notice after this one has been queued.
    try {
        store->deleteRecord(record, failed);
    } catch (...) {
        failed(std::current_exception());
        return;
    }
    // The row goes now, not a frame later when the change arrives.
    follow(key);

    NoticeQueue::Notice notice;
    notice.text = qtTrId("paletteDeletedNotice").arg(shownName);
    notice.durationMs = deletedNoticeDuration;
    notice.actionLabel = qtTrId("cancel");
    // The action owns the record, so the deleted palette lives on in memory as long as the notice
    // does. It does not capture this, so undo still works after the model is destroyed.
    notice.action = [weakStore = m_store, key, record, notices] { restore(weakStore, key, record, notices); };
    notices->show(std::move(notice));
}

} // namespace huelark
