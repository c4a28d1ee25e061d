/*
 * Turns the library's search index into list rows. The setters edit one query, requery() asks the
 * index for the matching keys, and data() builds a row's values from its key when a view asks.
 * Later changes arrive through paletteChanged and go to follow(), which compares the index's
 * answer with the keys held and inserts, removes, moves or refreshes a single row. The user's own
 * toggles and deletions also call follow() directly, once the library has updated its index.
 */
#include "app/palettes/palette_history_model.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/palettes/palette_library.h"
#include "core/library/palette_index.h"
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
    // Integer division rounds toward zero, so a time before 1970 with a fraction of a millisecond
    // needs one more step down: -1500 microseconds gives -1 with a remainder of -500, hence -2.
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
    // Without this the old library would go on calling follow() with keys that belong to another
    // store. On the first call the connection is empty and there is nothing to drop.
    disconnect(m_following);
    m_library = library;
    if (m_library)
        m_following = connect(m_library, &PaletteLibrary::paletteChanged, this, [this](const StoreKey &key) {
            // Rows hold 32-bit integer keys, so a change under another kind of key has no row
            // here.
            if (const auto *integer = std::get_if<std::uint32_t>(&key))
                follow(*integer);
        });
    requery();
    emit libraryChanged();
}

void PaletteHistoryModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    const std::string utf8 = text.toStdString();
    // A color reading wins over a name: when the text parses as a color, the name text is emptied
    // so that the two are not searched for together.
    m_query.nearColor = searchColorFromText(utf8);
    m_query.setNameText(m_query.nearColor ? std::string_view() : std::string_view(utf8));
    requery();
    emit searchTextChanged();
}

void PaletteHistoryModel::setFavouritesOnly(bool only)
{
    if (only == m_query.flaggedOnly)
        return;
    m_query.flaggedOnly = only;
    requery();
    emit favouritesOnlyChanged();
}

void PaletteHistoryModel::setSortOrder(SortOrder order)
{
    if (PaletteOrder(order) == m_query.order)
        return;
    // The cast holds only while SortOrder and PaletteOrder give their members the same values.
    m_query.order = PaletteOrder(order);
    requery();
    emit sortOrderChanged();
}

void PaletteHistoryModel::requery()
{
    // The keys are replaced between the begin and end calls, as attached views must not see rows
    // change unannounced. Without a library the list ends up empty.
    beginResetModel();
    forgetShown();
    m_keys.clear();
    if (m_library) {
        // Set afresh for each search, since the fallback name depends on the language installed
        // now.
        m_query.setUnnamedText(qtTrId("unnamedPalette").toStdString());
        m_keys = m_library->searchIndex().search(m_query);
    }
    m_keys.shrink_to_fit();
    endResetModel();
    emit countChanged();
    emit unfilteredChanged();
}

void PaletteHistoryModel::retranslate()
{
    // Queued: a language change is announced before its texts are installed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Only a name search looks at the fallback name.
            if (!m_query.foldedWords.empty())
                requery();
        },
        Qt::QueuedConnection);
}

int PaletteHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PaletteHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The cache goes by row number, not by key, so whatever shifts rows or changes a record has to
    // call forgetShown(); otherwise the row could go on showing the palette that was there before.
    if (!m_shown || m_shown->row != index.row())
        m_shown = build(index.row());
    const Shown &shown = *m_shown;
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
    case FlaggedRole:
        return shown.flagged;
    case ColorsRole:
        return shown.colors;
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
        { FlaggedRole, "flagged" },
        { ColorsRole, "colors" },
    };
}

// Starts with values that need no record (the key and the fallback color) and overwrites them from
// the record, so a key the library cannot read still gives a row, without name, date or strip
// colors.
PaletteHistoryModel::Shown PaletteHistoryModel::build(int row) const
{
    const std::uint32_t key = m_keys[std::size_t(row)];
    Shown shown;
    shown.row = row;
    // Automatic keys count up from 0 and fit an int long before they run out.
    shown.key
        = key <= std::uint32_t(std::numeric_limits<int>::max()) ? QVariant(int(key)) : QVariant(qint64(key));
    shown.previewColor = QColor::fromRgba(PaletteItem::fallbackPreviewColor);

    const bool found = m_library && m_library->readPalette(key, [&](const PaletteItem &item) {
        qCDebug(lcPalette).noquote() << "palette" << key << QString::fromStdString(item.jsonData());
        if (item.name())
            shown.name = QString::fromStdString(*item.name());
        shown.previewColor = QColor::fromRgba(item.previewColor());
        shown.createdOn = localDate(item.creationDate());
        shown.flagged = item.flagged();
    });
    if (!found) {
        qCWarning(lcPalette) << "No palette under key" << key;
        return shown;
    }
    ++m_rowsBuilt;
    const auto colors = m_library->searchIndex().colors(key);
    for (std::size_t i = 0; i < colors.size() && i < std::size_t(maxStripColors); ++i)
        shown.colors.append(QColor::fromRgba(colors[i]));
    return shown;
}

int PaletteHistoryModel::rowOfKey(int key) const
{
    // The cast below would turn a negative key into a large unsigned one, which could match a real
    // key.
    if (key < 0)
        return -1;
    const auto at = std::find(m_keys.begin(), m_keys.end(), std::uint32_t(key));
    return at == m_keys.end() ? -1 : int(at - m_keys.begin());
}

int PaletteHistoryModel::placeFor(std::uint32_t key, int skip) const
{
    const PaletteIndex &index = m_library->searchIndex();
    // The rows are in the query's order, so the place is found by halving.
    int low = 0;
    // The search counts places as if the skipped row were gone, and probe turns such a place back
    // into a real row. With 5 rows and skip 1, high starts at 4; middle 2 stands for row 3, while
    // middle 0 is still row 0.
    int high = count() - (skip >= 0 ? 1 : 0);
    while (low < high) {
        const int middle = (low + high) / 2;
        const int probe = skip >= 0 && middle >= skip ? middle + 1 : middle;
        if (index.before(m_keys[std::size_t(probe)], key, m_query))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void PaletteHistoryModel::follow(std::uint32_t key)
{
    if (!m_library)
        return;
    // A record's values may have changed even when its row stays put, so the cached row goes
    // whatever the outcome below.
    forgetShown();
    const bool wanted = m_library->searchIndex().matches(key, m_query);
    const int listed = rowOfKey(int(key));
    if (wanted && listed < 0) {
        const int place = placeFor(key, -1);
        beginInsertRows({}, place, place);
        m_keys.insert(m_keys.begin() + place, key);
        endInsertRows();
        emit countChanged();
    } else if (!wanted && listed >= 0) {
        beginRemoveRows({}, listed, listed);
        m_keys.erase(m_keys.begin() + listed);
        endRemoveRows();
        emit countChanged();
    } else if (wanted) {
        // A rename may move the row when the list is ordered by name.
        const int place = placeFor(key, listed);
        // Moving row 1 to place 3 announces destination 4, then erases at 1 and inserts at 3;
        // moving row 3 to place 1 announces 1. As placeFor() left the row out, place already fits
        // the list after the erase. Qt refuses a move onto the same spot, hence the test.
        if (place != listed) {
            // Qt counts the destination as if the row were still in place.
            beginMoveRows({}, listed, listed, {}, place > listed ? place + 1 : place);
            m_keys.erase(m_keys.begin() + listed);
            m_keys.insert(m_keys.begin() + place, key);
            endMoveRows();
        }
        emit dataChanged(index(place), index(place));
    }
}

void PaletteHistoryModel::toggleFlaggedAt(int row)
{
    if (!m_library || row < 0 || row >= count())
        return;
    const std::uint32_t key = m_keys[std::size_t(row)];
    const auto item = m_library->itemAt(key);
    if (!item)
        return;
    // The library updates its index before this returns, so follow() below already sees the new
    // mark; with favourites only, a palette unmarked here leaves the list at once.
    m_library->setFlagged(int(key), !item->flagged(), {}, {});
    // The star turns now, not a frame later when the change arrives.
    follow(key);
}

void PaletteHistoryModel::deleteAt(int row)
{
    if (!m_library || row < 0 || row >= count())
        return;
    const std::uint32_t key = m_keys[std::size_t(row)];
    const auto item = m_library->remove(key);
    // Null means there was no such palette or the write was refused at once. The library has
    // already shown the error, so no deletion notice may follow.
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
    // The action can run after this model is gone, so it does not capture this. The shared item
    // keeps the deleted record alive for restore().
    notice.action = [library = QPointer(m_library), key, item] {
        if (library)
            library->restore(key, item);
        else
            qCWarning(lcPalette) << "The palette store is gone; the deleted palette stays deleted";
    };
    m_library->notices().show(std::move(notice));
}

} // namespace huelark
