/*
 * Holds the name and entries of one palette for the library and key that are set, and passes
 * renames and copies on to the library. Setting either property reloads both name and rows, so the
 * two may arrive in any order. Callbacks given to the library can run after this object is gone,
 * so they reach it through a QPointer. Renames of one loaded palette share a ledger, which settles
 * the name when a save fails.
 */
#include "app/palettes/palette_record.h"

#include "app/log/log_categories.h"
#include "app/palettes/palette_library.h"
#include "core/models/palette_item.h"

#include <optional>
#include <string>

namespace huelark {

// `pending` counts renames not yet settled, `saved` is the last name known to be written. With "A"
// loaded, renames to "B" and "C" make pending 2; B's success leaves saved "B" and pending 1, and
// if C then fails pending is 0 and the palette goes back to "B".
struct PaletteRecord::NameLedger {
    std::optional<std::string> saved;
    int pending = 0;
};

PaletteRecord::PaletteRecord(QObject *parent)
    : QObject(parent)
{ }

PaletteRecord::PaletteRecord(PaletteLibrary *library, QObject *parent)
    : QObject(parent)
{
    setLibrary(library);
}

PaletteRecord::~PaletteRecord() = default;

void PaletteRecord::setLibrary(PaletteLibrary *library)
{
    if (library == m_library)
        return;
    m_library = library;
    load();
    emit libraryChanged();
}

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
    // Saves still on their way hold their own references to the old palette and ledger, so they
    // can still settle.
    m_item.reset();
    m_ledger.reset();
    std::vector<DecodedEntry> entries;
    if (m_key >= 0 && m_library) {
        try {
            m_item = m_library->itemAt(std::uint32_t(m_key));
            if (m_item) {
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
    // Reached on every path, so an empty list clears the previous palette's rows.
    m_entries.setDecodedEntries(entries);
    emit nameChanged();
}

void PaletteRecord::rename(const QString &name)
{
    if (name.isEmpty() || !m_library)
        return;
    const auto item = m_item;
    const auto ledger = m_ledger;
    // Counted before the call, because a rename refused at once runs the failure callback, which
    // counts down, before rename() returns.
    if (ledger)
        ++ledger->pending;
    const bool issued = m_library->rename(
        m_key, name,
        [self = QPointer(this), ledger, written = name.toStdString()] {
            if (ledger) {
                --ledger->pending;
                ledger->saved = written;
            }
            if (self)
                emit self->renamed();
        },
        [self = QPointer(this), item, ledger](const QString &reason) {
            // A later rename still on its way settles the name itself; the
            // last one to finish leaves what the file holds.
            if (ledger && --ledger->pending == 0) {
                item->setName(ledger->saved);
                // Another palette may have been loaded meanwhile; the name shown is then not the
                // one put back.
                if (self && self->m_item == item)
                    emit self->nameChanged();
            }
            if (self)
                emit self->renameFailed(reason);
        });
    // The screen shows the new name at once; the file follows.
    if (issued)
        emit nameChanged();
}

void PaletteRecord::duplicate()
{
    if (!m_library)
        return;
    m_library->duplicate(
        m_key,
        [self = QPointer(this)](int key) {
            if (self)
                emit self->duplicated(key);
        },
        [self = QPointer(this)](const QString &reason) {
            if (self)
                emit self->duplicateFailed(reason);
        });
}

} // namespace huelark
