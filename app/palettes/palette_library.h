#pragma once

#include "core/library/palette_index.h"
#include "core/palette/palette_entry.h"
#include "core/store/store_key.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace huelark {

class NoticeQueue;
class PaletteItem;
class Store;

// The saved palettes behind every screen: the one way to the open palette
// store. Each write here takes effect in memory at once and its file work
// follows; when the write is refused or fails, the store rolls the change
// back and the user is told with a notice naming the file and the system
// error. Callbacks run on the UI thread and even when their caller is gone,
// so guard what they capture.
class PaletteLibrary : public QObject {
    Q_OBJECT

public:
    using Saved = std::function<void(int key)>;
    using Written = std::function<void()>;
    using Failed = std::function<void(const QString &reason)>;

    // `store` is null only where start-up could not open it: then nothing is
    // listed and every write fails. `notices` must outlive this object.
    PaletteLibrary(std::shared_ptr<Store> store, NoticeQueue &notices, QObject *parent = nullptr);
    ~PaletteLibrary() override;

    NoticeQueue &notices() const { return m_notices; }

    // Every key in the order the list shows them (ascending).
    std::vector<StoreKey> keys() const;
    // The palette under `key`, or null.
    std::shared_ptr<PaletteItem> itemAt(const StoreKey &key) const;
    // Calls read with the palette under `key` and returns true, or returns
    // false when there is none. A palette the store still keeps encoded is
    // decoded for the call alone: what a list shows of each row costs no
    // lasting memory.
    bool readPalette(const StoreKey &key, const std::function<void(const PaletteItem &item)> &read) const;

    // Adds `entries` as a new palette (PaletteItem::createNew) under the next
    // automatic key. saved(key) follows the completed write; a failure shows
    // paletteSaveFailed and then calls failed(reason), at once when nothing
    // could be written.
    void save(const QString &name, const EntryList &entries, Saved saved, const Failed &failed);
    // Gives the palette under `key` the name `name` in memory at once and
    // saves it in place. The failure notice is paletteRenameFailed; when the
    // write is refused at once the old name is put back before failed runs.
    // Returns false then. The name after a failed write is the caller's.
    bool rename(int key, const QString &name, Written renamed, const Failed &failed);
    // Marks the palette under `key` as a favourite or not, in memory at once,
    // and saves it in place, as rename() does (notice paletteFlagFailed; a
    // refused write puts the old mark back). The mark after a failed write
    // is what the file holds: the store rolls the record back.
    bool setFlagged(int key, bool flagged, Written flaggedDone, const Failed &failed);
    // Adds a copy of the palette under `key` as a new palette (a new id, the
    // local time, not a favourite) named copyOfName after it ("Palette" when
    // it has no name). saved(newKey) follows the write; the failure notice
    // is paletteDuplicateFailed. Returns the new key at once, -1 when nothing
    // could be issued.
    int duplicate(int key, Saved saved, const Failed &failed);
    // Deletes the palette under `key` and returns it, to restore() it later;
    // null (after the notice paletteDeleteFailed) when it could not be.
    std::shared_ptr<PaletteItem> remove(const StoreKey &key);
    // Puts a removed palette back under its old key, unless a failed delete
    // has brought it back already. The failure notice is paletteRestoreFailed.
    void restore(const StoreKey &key, const std::shared_ptr<PaletteItem> &item);

    // What searching and sorting need of every palette, made when first
    // asked for (every record is read once) and kept in line with each change
    // from then on, before paletteChanged() is emitted for it.
    const PaletteIndex &searchIndex();

signals:
    // The palette under `key` was added, changed or removed, or a failed
    // write rolled it back. Arrives after the operation that caused it.
    void paletteChanged(const huelark::StoreKey &key);

private:
    using Issue = std::function<void(Store &store, std::function<void(std::exception_ptr)> done)>;

    // The one write path: issues the store operation, tells the user about a
    // refusal or a failed write with the notice `failureTextId`.
    bool write(const char *failureTextId, const Issue &issue, Written written, const Failed &failed);
    void refuse(const char *failureTextId, const QString &reason, const Failed &failed);
    using Change = std::function<void(PaletteItem &item)>;
    // The palette under `key`, or null after refusing with failureTextId.
    std::shared_ptr<PaletteItem> paletteUnder(int key, const char *failureTextId, const Failed &failed);
    // Makes `change` to `item` (the palette under `key`) and saves it in
    // place; `undo` puts it back when the save is refused at once.
    bool saveInPlace(const std::shared_ptr<PaletteItem> &item, int key, const char *failureTextId,
        const Change &change, const Change &undo, Written written, const Failed &failed);
    // Brings the index's view of `key` in line with the store now.
    void reindex(const StoreKey &key);
    // Adds `item` under the next key; the write path of save() and duplicate().
    int append(const char *failureTextId, const std::shared_ptr<PaletteItem> &item, Saved saved,
        const Failed &failed);

    std::shared_ptr<Store> m_store;
    NoticeQueue &m_notices;
    std::optional<int> m_subscription;
    std::optional<PaletteIndex> m_index; // none until first asked for
};

} // namespace huelark
