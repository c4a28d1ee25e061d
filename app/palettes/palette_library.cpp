/*
 * Stands between the record store and the screens: it issues the writes, turns their failures into
 * notices and callbacks, and keeps a search index in step with the store. Adding, changing,
 * deleting and restoring a palette all go through write(), then reindex the key at once so that
 * callers can read the result from the index without waiting. The store's own change report later
 * reindexes the key again and is passed on as paletteChanged. Without a store, reads come back
 * empty and writes are refused.
 */
#include "app/palettes/palette_library.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/notices/store_notices.h"
#include "core/models/palette_item.h"
#include "core/palette/stored_entries.h"
#include "core/store/store.h"

#include <QPointer>

namespace huelark {

// The queue is held by reference and must outlive the library.
PaletteLibrary::PaletteLibrary(std::shared_ptr<Store> store, NoticeQueue &notices, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_notices(notices)
{
    if (m_store)
        m_subscription = m_store->subscribe([this](const StoreChange &change) {
            // The index is brought up to date before the signal, because listeners such as the
            // history model query it from their handlers.
            reindex(change.key);
            emit paletteChanged(change.key);
        });
}

PaletteLibrary::~PaletteLibrary()
{
    // The subscription calls back into this object, while the shared store may live on after it. A
    // subscription exists only if there was a store, so the pointer needs no test.
    if (m_subscription)
        m_store->unsubscribe(*m_subscription);
}

std::vector<StoreKey> PaletteLibrary::keys() const
{
    std::vector<StoreKey> keys;
    if (!m_store)
        return keys;
    keys.reserve(m_store->recordCount());
    for (std::size_t i = 0; i < m_store->recordCount(); ++i)
        keys.push_back(m_store->keyAt(i));
    return keys;
}

std::shared_ptr<PaletteItem> PaletteLibrary::itemAt(const StoreKey &key) const
{
    // The cast also gives null for a record that is not a palette.
    return m_store ? std::dynamic_pointer_cast<PaletteItem>(m_store->recordFor(key)) : nullptr;
}

bool PaletteLibrary::readPalette(
    const StoreKey &key, const std::function<void(const PaletteItem &item)> &read) const
{
    bool found = false;
    if (m_store) {
        // The item is handed on by reference from inside the visit, so read must copy what it
        // wants to keep.
        m_store->visitRecord(key, [&](const StoredRecord &record) {
            if (const auto *item = dynamic_cast<const PaletteItem *>(&record)) {
                found = true;
                read(*item);
            }
        });
    }
    return found;
}

void PaletteLibrary::refuse(const char *failureTextId, const QString &reason, const Failed &failed)
{
    noticeWriteFailed(m_notices, failureTextId, reason);
    if (failed)
        failed(reason);
}

// True means the write was issued, not that it completed. A failure can come in two ways: an
// exception while issuing gives false and calls failed before returning, while an error reported
// later calls failed after true was returned. The text id is kept as a bare pointer until then, so
// it must be a string that stays valid, such as a literal.
bool PaletteLibrary::write(
    const char *failureTextId, const Issue &issue, Written written, const Failed &failed)
{
    if (!m_store) {
        refuse(failureTextId, QStringLiteral("the palette store is not open"), failed);
        return false;
    }
    try {
        // The callback can outlast both the library and the caller, so it owns copies of the two
        // handlers and only watches the library and the store. With the library gone, failed is
        // still called but no notice is shown; with the store gone, an error is dropped because
        // its reason cannot be read.
        issue(*m_store,
            [self = QPointer(this), weakStore = std::weak_ptr<Store>(m_store), failureTextId,
                written = std::move(written), failed](std::exception_ptr error) {
                if (!error) {
                    if (written)
                        written();
                    return;
                }
                const auto store = weakStore.lock();
                if (!store)
                    return;
                const QString reason = storeFailureReason(*store, error);
                if (self)
                    self->refuse(failureTextId, reason, failed);
                else if (failed)
                    failed(reason);
            });
    } catch (...) {
        refuse(failureTextId, storeFailureReason(*m_store, std::current_exception()), failed);
        return false;
    }
    return true;
}

const PaletteIndex &PaletteLibrary::searchIndex()
{
    // Built on first use from the whole store; until then reindex() has nothing to update and
    // returns early.
    if (!m_index) {
        m_index.emplace();
        if (m_store)
            indexPalettes(*m_store, *m_index);
    }
    return *m_index;
}

void PaletteLibrary::reindex(const StoreKey &key)
{
    const auto *integer = std::get_if<std::uint32_t>(&key);
    if (!m_index || !integer)
        return;
    // What the store holds now decides, not the kind of change, so a report that arrives late
    // cannot bring back a palette deleted since.
    if (const auto item = itemAt(key))
        m_index->put(*integer, *item);
    else
        m_index->erase(*integer);
}

int PaletteLibrary::append(
    const char *failureTextId, const std::shared_ptr<PaletteItem> &item, Saved saved, const Failed &failed)
{
    // The key is kept apart: the palette may be deleted before its write ends.
    const auto key = std::make_shared<std::int64_t>(-1);
    // The key stays -1 if the store refuses the record at once, and append() then returns -1. The
    // issuing function may capture locals by reference because write() calls it before returning;
    // the completion handler runs later and shares ownership of the key instead.
    write(
        failureTextId,
        [&item, &key](Store &store, WriteCallback done) { *key = store.appendRecord(item, std::move(done)); },
        [key, saved = std::move(saved)] {
            if (saved)
                saved(int(*key));
        },
        failed);
    if (*key >= 0)
        reindex(std::uint32_t(*key));
    return int(*key);
}

void PaletteLibrary::save(const QString &name, const EntryList &entries, Saved saved, const Failed &failed)
{
    append(QT_TRID_NOOP("paletteSaveFailed"),
        PaletteItem::createNew(name.toStdString(), storedTextFromEntries(entries)), std::move(saved), failed);
}

int PaletteLibrary::duplicate(int key, Saved saved, const Failed &failed)
{
    const auto item = paletteUnder(key, QT_TRID_NOOP("paletteDuplicateFailed"), failed);
    if (!item)
        return -1;
    // As the deletion notice names it: an empty name is no name.
    const bool named = item->name() && !item->name()->empty();
    const QString name
        = qtTrId("copyOfName").arg(named ? QString::fromStdString(*item->name()) : QStringLiteral("Palette"));
    // Only the name and the colors' stored text go into the copy, which is a new item of its own;
    // the favourite mark is not passed on.
    return append(QT_TRID_NOOP("paletteDuplicateFailed"),
        PaletteItem::createNew(name.toStdString(), item->jsonData()), std::move(saved), failed);
}

std::shared_ptr<PaletteItem> PaletteLibrary::paletteUnder(
    int key, const char *failureTextId, const Failed &failed)
{
    // Tested before the cast, as -1 would otherwise look up key 4294967295.
    auto item = key >= 0 ? itemAt(std::uint32_t(key)) : nullptr;
    if (!item)
        refuse(failureTextId, QStringLiteral("no palette under key %1").arg(key), failed);
    return item;
}

// The change is made on the shared item first, since that object is what the store saves. undo
// covers only an exception while issuing; a caller that must react to a later failure does so in
// failed.
bool PaletteLibrary::saveInPlace(const std::shared_ptr<PaletteItem> &item, int key, const char *failureTextId,
    const Change &change, const Change &undo, Written written, const Failed &failed)
{
    change(*item);
    const bool issued = write(
        failureTextId,
        [&item, &undo](Store &store, WriteCallback done) {
            try {
                store.saveRecord(item, std::move(done));
            } catch (...) {
                // Nothing was written: the palette is as it was before.
                undo(*item);
                throw;
            }
        },
        std::move(written), failed);
    // Done after a refusal too, so the index matches the item whether the change stood or was
    // undone.
    reindex(std::uint32_t(key));
    return issued;
}

bool PaletteLibrary::setFlagged(int key, bool flagged, Written flaggedDone, const Failed &failed)
{
    const char *failureTextId = QT_TRID_NOOP("paletteFlagFailed");
    const auto item = paletteUnder(key, failureTextId, failed);
    if (!item)
        return false;
    const bool previous = item->flagged();
    // The store rolls a failed save back to the same object, so the mark is
    // put back here, unless a later toggle has set it since.
    const Failed putBack = [item, previous, flagged, failed](const QString &reason) {
        if (item->flagged() == flagged)
            item->setFlagged(previous);
        if (failed)
            failed(reason);
    };
    return saveInPlace(
        item, key, failureTextId, [flagged](PaletteItem &p) { p.setFlagged(flagged); },
        [previous](PaletteItem &p) { p.setFlagged(previous); }, std::move(flaggedDone), putBack);
}

bool PaletteLibrary::rename(int key, const QString &name, Written renamed, const Failed &failed)
{
    const char *failureTextId = QT_TRID_NOOP("paletteRenameFailed");
    const auto item = paletteUnder(key, failureTextId, failed);
    if (!item)
        return false;
    // Kept as an optional so that undoing gives a palette without a name no name again, rather
    // than an empty one.
    const std::optional<std::string> previous = item->name();
    return saveInPlace(
        item, key, failureTextId, [&name](PaletteItem &p) { p.setName(name.toStdString()); },
        [&previous](PaletteItem &p) { p.setName(previous); }, std::move(renamed), failed);
}

// Returns the deleted record so that the caller can hand it to restore(), or null when there was
// none or the delete was refused at once. A write that fails later has already returned the
// record.
std::shared_ptr<PaletteItem> PaletteLibrary::remove(const StoreKey &key)
{
    const auto item = itemAt(key);
    if (!item) {
        refuse(QT_TRID_NOOP("paletteDeleteFailed"),
            QStringLiteral("no palette under key %1").arg(QString::fromStdString(describeKey(key))), {});
        return nullptr;
    }
    const bool issued = write(QT_TRID_NOOP("paletteDeleteFailed"),
        [&item](Store &store, WriteCallback done) { store.deleteRecord(item, std::move(done)); }, {}, {});
    reindex(key);
    return issued ? item : nullptr;
}

void PaletteLibrary::restore(const StoreKey &key, const std::shared_ptr<PaletteItem> &item)
{
    // A delete whose write failed was rolled back: the palette is there already.
    if (item->isInStore())
        return;
    // Puts the same object back under its old key, so whoever refers to the palette by key finds
    // it again.
    write(QT_TRID_NOOP("paletteRestoreFailed"),
        [&key, &item](Store &store, WriteCallback done) { store.putRecord(key, item, std::move(done)); }, {},
        {});
    reindex(key);
}

} // namespace huelark
