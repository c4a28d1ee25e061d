#pragma once

#include "app/palettes/palette_entry_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace huelark {

class PaletteItem;
class PaletteLibrary;

// One saved palette of the open palette store, for the detail screen: its
// name and its entries as rows, read when the key is set, and renaming it.
class PaletteRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/palette_library.h")
    Q_PROPERTY(huelark::PaletteLibrary *library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    // -1 (or a key without a palette) leaves the record empty.
    Q_PROPERTY(int paletteKey READ paletteKey WRITE setPaletteKey NOTIFY paletteKeyChanged)
    // Empty when the palette has none; an empty stored name counts as none.
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool hasName READ hasName NOTIFY nameChanged)
    Q_PROPERTY(huelark::PaletteEntryModel *entries READ entries CONSTANT)

public:
    explicit PaletteRecord(QObject *parent = nullptr);
    explicit PaletteRecord(PaletteLibrary *library, QObject *parent = nullptr);
    ~PaletteRecord() override;

    PaletteLibrary *library() const { return m_library; }
    void setLibrary(PaletteLibrary *library);
    int paletteKey() const { return m_key; }
    void setPaletteKey(int key);
    QString name() const;
    bool hasName() const { return !name().isEmpty(); }
    PaletteEntryModel *entries() { return &m_entries; }

    // Empty text changes nothing. Otherwise the name becomes `name` exactly
    // as given (no trimming) at once, and the palette is saved in place:
    // renamed() follows once the file has it. A failed save puts back the
    // name the file still holds, shows the notice paletteRenameFailed and
    // emits renameFailed(); the notice is shown even when this object is gone
    // by then.
    Q_INVOKABLE void rename(const QString &name);
    // Adds a copy of the palette, "Copy of <name>" (PaletteLibrary::
    // duplicate); duplicated(key) follows once the file has it. A failed
    // write shows paletteDuplicateFailed and emits duplicateFailed().
    Q_INVOKABLE void duplicate();

signals:
    void libraryChanged();
    void paletteKeyChanged();
    void nameChanged();
    void renamed();
    void renameFailed(const QString &reason);
    void duplicated(int key);
    void duplicateFailed(const QString &reason);

private:
    // What the file holds of the name, as far as finished saves tell, shared
    // with the saves still on their way (they may outlive this object).
    struct NameLedger;

    void load();

    QPointer<PaletteLibrary> m_library;
    int m_key = -1;
    std::shared_ptr<PaletteItem> m_item;
    std::shared_ptr<NameLedger> m_ledger;
    PaletteEntryModel m_entries;
};

} // namespace huelark
