/*
 * Holds one stored palette, chosen by its key, for reading and renaming. load() fetches the record
 * and fills the entry model; rename() changes the record in memory at once and has the store write
 * it, with the outcome arriving in a callback. As several renames can be under way together, their
 * callbacks share a ledger that tells which name to go back to when a write fails.
 */
#include "models/palette_record.h"

#include "log/log_categories.h"
#include "models/palette_item.h"
#include "notices/notice_queue.h"
#include "notices/store_notices.h"
#include "startup/app_services.h"
#include "store/store.h"

#include <QPointer>

#include <optional>
#include <string>

namespace huelark {

// Owned jointly by the object and the callbacks of its renames, so it lives on when another key is
// loaded. `saved` is the name to fall back to, `pending` the number of writes not yet finished.
struct PaletteRecord::NameLedger {
    std::optional<std::string> saved;
    int pending = 0;
};

PaletteRecord::PaletteRecord(QObject *parent)
    : QObject(parent)
{ }

PaletteRecord::~PaletteRecord() = default;

void PaletteRecord::setPaletteKey(int key)
{
    if (key == m_key)
        return;
    m_key = key;
    load();
    emit paletteKeyChanged();
}

QString PaletteRecord::name() const
{
    if (!m_item || !m_item->name())
        return {};
    const std::string &name = *m_item->name();
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void PaletteRecord::load()
{
    m_item.reset();
    m_ledger.reset();
    std::vector<DecodedEntry> entries;
    Store *store = AppServices::current().paletteItems();
    // A negative key is not looked up: the cast would turn -1 into 4294967295.
    if (m_key >= 0 && store) {
        try {
            m_item = std::dynamic_pointer_cast<PaletteItem>(store->recordFor(std::uint32_t(m_key)));
            if (m_item) {
                // Made before paletteData(), which may throw: a palette with damaged entries keeps
                // its item and ledger and can still be renamed.
                m_ledger = std::make_shared<NameLedger>(NameLedger { m_item->name() });
                entries = m_item->paletteData();
            } else {
                qCWarning(lcPalette) << "No palette under key" << m_key;
            }
        } catch (const std::exception &e) {
            // A damaged palette still shows its name, with no rows.
            qCWarning(lcPalette) << "The palette under key" << m_key << "cannot be read:" << e.what();
        }
    }
    m_entries.setDecodedEntries(entries);
    emit nameChanged();
}

void PaletteRecord::rename(const QString &name)
{
    if (name.isEmpty())
        return;
    AppServices &services = AppServices::current();
    Store *store = services.paletteItems();
    if (!m_item || !store) {
        fail(QStringLiteral("no palette under key %1").arg(m_key));
        return;
    }
    const std::optional<std::string> previous = m_item->name();
    m_item->setName(name.toStdString());
    emit nameChanged();
    ++m_ledger->pending;
    try {
        // `written` keeps this call's name, since the item may carry a newer one when the write
        // ends. Going from A to B to C, with B written and then C failing, the name returns to B;
        // if both fail, it returns to A.
        store->saveRecord(m_item,
            [self = QPointer(this), notices = QPointer(&services.notices()), item = m_item, ledger = m_ledger,
                written = m_item->name(), store](std::exception_ptr error) {
                --ledger->pending;
                if (!error) {
                    ledger->saved = written;
                    if (self)
                        emit self->renamed();
                    return;
                }
                // A later rename still on its way settles the name itself;
                // the last one to finish leaves what the file holds.
                if (ledger->pending == 0) {
                    item->setName(ledger->saved);
                    // By now the object may show another palette, whose name did not change.
                    if (self && self->m_item == item)
                        emit self->nameChanged();
                }
                const QString reason = storeFailureReason(*store, error);
                if (notices)
                    noticeWriteFailed(*notices, "paletteRenameFailed", reason);
                if (self)
                    emit self->renameFailed(reason);
            });
    } catch (...) {
        // Nothing was written: the record is as it was before this call.
        --m_ledger->pending;
        m_item->setName(previous);
        emit nameChanged();
        fail(storeFailureReason(*store, std::current_exception()));
    }
}

// For failures known at once; gives the same notice and signal as the callback of a failed write.
void PaletteRecord::fail(const QString &reason)
{
    noticeWriteFailed(AppServices::current().notices(), "paletteRenameFailed", reason);
    emit renameFailed(reason);
}

} // namespace huelark
