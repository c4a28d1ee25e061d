#pragma once

#include "models/palette_entry_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace huelark {

class PaletteItem;

// One saved palette of the open palette store, for the detail screen: its
// name and its entries as rows, read when the key is set, and renaming it.
class PaletteRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // -1 (or a key without a palette) leaves the record empty.
    Q_PROPERTY(int paletteKey READ paletteKey WRITE setPaletteKey NOTIFY paletteKeyChanged)
    // Empty when the palette has none; an empty stored name counts as none.
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool hasName READ hasName NOTIFY nameChanged)
    Q_PROPERTY(huelark::PaletteEntryModel *entries READ entries CONSTANT)

public:
    explicit PaletteRecord(QObject *parent = nullptr);
    ~PaletteRecord() override;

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

signals:
    void paletteKeyChanged();
    void nameChanged();
    void renamed();
    void renameFailed(const QString &reason);

private:
    // What the file holds of the name, as far as finished saves tell, shared
    // with the saves still on their way (they may outlive this object).
    struct NameLedger;

    void load();
    void fail(const QString &reason);

    int m_key = -1;
    std::shared_ptr<PaletteItem> m_item;
    std::shared_ptr<NameLedger> m_ledger;
    PaletteEntryModel m_entries;
};

} // namespace huelark
