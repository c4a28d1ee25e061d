#pragma once

#include "core/store/store_key.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace huelark {

class PaletteLibrary;

// The saved palettes of the library, one row per record in key order (the
// order they were saved in). It watches the library while it lives and
// follows every change in place: a new key is inserted at its position, a
// removed one taken out, a changed one signalled with dataChanged; never a
// reset. A row's values are read from its record when the row is first asked
// for, and again after its record changed.
class PaletteHistoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/palette_library.h")
    Q_PROPERTY(huelark::PaletteLibrary *library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // the store key, an int
        NameRole, // empty when the palette has no name
        HasNameRole,
        PreviewColorRole,
        CreatedOnRole, // the local creation date, dd/MM/yyyy
    };
    Q_ENUM(Role)

    // How long the deletion notice offers to bring the palette back.
    static constexpr int deletedNoticeDuration = 5000;

    explicit PaletteHistoryModel(QObject *parent = nullptr);
    explicit PaletteHistoryModel(PaletteLibrary *library, QObject *parent = nullptr);
    ~PaletteHistoryModel() override;

    PaletteLibrary *library() const { return m_library; }
    // The rows become the new library's, in one reset.
    void setLibrary(PaletteLibrary *library);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }
    // How many times a row was built from its record: the cache's evidence.
    int rowsBuilt() const { return m_rowsBuilt; }

    // Deletes the palette of the row from the store and shows "<name>
    // deleted" with a Cancel action that puts the same record back under its
    // key, for as long as the notice shows, whether or not this model (or its
    // screen) is still there. A write that fails becomes an error notice; the
    // store then rolls back and the row comes back. Rows outside 0..count-1
    // are ignored.
    Q_INVOKABLE void deleteAt(int row);

signals:
    void libraryChanged();
    void countChanged();

private:
    struct Shown {
        QVariant key;
        QString name;
        QColor previewColor;
        QString createdOn;
    };
    struct Row {
        StoreKey key;
        // Built when the row is first read; dropped when its record changes.
        std::optional<Shown> shown;
    };

    Shown build(const StoreKey &key) const;
    // Brings the row of `key` in line with what the store holds now; changes
    // come late, so the store, not the change, says whether the key is there.
    void follow(const StoreKey &key);

    QPointer<PaletteLibrary> m_library;
    QMetaObject::Connection m_following;
    mutable std::vector<Row> m_rows;
    mutable int m_rowsBuilt = 0;
};

} // namespace huelark
