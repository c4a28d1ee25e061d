#include "app/palettes/palette_library.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/notices/store_notices.h"
#include "core/models/palette_item.h"
#include "core/palette/stored_entries.h"
#include "core/store/store.h"

#include <QPointer>

namespace huelark {

PaletteLibrary::PaletteLibrary(std::shared_ptr<Store> store, NoticeQueue &notices, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_notices(notices)
{
    if (m_store)
        m_subscription
            = m_store->subscribe([this](const StoreChange &change) { emit paletteChanged(change.key); });
}

PaletteLibrary::~PaletteLibrary()
{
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
    return m_store ? std::dynamic_pointer_cast<PaletteItem>(m_store->recordFor(key)) : nullptr;
}

void PaletteLibrary::refuse(const char *failureTextId, const QString &reason, const Failed &failed)
{
    noticeWriteFailed(m_notices, failureTextId, reason);
    if (failed)
        failed(reason);
}

bool PaletteLibrary::write(
    const char *failureTextId, const Issue &issue, Written written, const Failed &failed)
{
    if (!m_store) {
        refuse(failureTextId, QStringLiteral("the palette store is not open"), failed);
        return false;
    }
    try {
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

void PaletteLibrary::save(const QString &name, const EntryList &entries, Saved saved, const Failed &failed)
{
    const auto item = PaletteItem::createNew(name.toStdString(), storedTextFromEntries(entries));
    // The key is kept apart: the palette may be deleted before its write ends.
    const auto key = std::make_shared<std::uint32_t>();
    write(
        QT_TRID_NOOP("paletteSaveFailed"),
        [&item, &key](Store &store, WriteCallback done) { *key = store.appendRecord(item, std::move(done)); },
        [key, saved = std::move(saved)] { saved(int(*key)); }, failed);
}

bool PaletteLibrary::rename(int key, const QString &name, Written renamed, const Failed &failed)
{
    const auto item = key >= 0 ? itemAt(std::uint32_t(key)) : nullptr;
    if (!item) {
        refuse(
            QT_TRID_NOOP("paletteRenameFailed"), QStringLiteral("no palette under key %1").arg(key), failed);
        return false;
    }
    const std::optional<std::string> previous = item->name();
    item->setName(name.toStdString());
    return write(
        QT_TRID_NOOP("paletteRenameFailed"),
        [&item, &previous](Store &store, WriteCallback done) {
            try {
                store.saveRecord(item, std::move(done));
            } catch (...) {
                // Nothing was written: the palette is as it was before.
                item->setName(previous);
                throw;
            }
        },
        std::move(renamed), failed);
}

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
    return issued ? item : nullptr;
}

void PaletteLibrary::restore(const StoreKey &key, const std::shared_ptr<PaletteItem> &item)
{
    // A delete whose write failed was rolled back: the palette is there already.
    if (item->isInStore())
        return;
    write(QT_TRID_NOOP("paletteRestoreFailed"),
        [&key, &item](Store &store, WriteCallback done) { store.putRecord(key, item, std::move(done)); }, {},
        {});
}

} // namespace huelark
