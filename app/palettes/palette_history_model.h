#pragma once

#include "core/library/palette_query.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace huelark {

class PaletteLibrary;

// The saved palettes of the library that the search, the favourites filter
// and the order take, one row each (by default every palette, in the order
// saved). It watches the library while it lives and follows every change in
// place: a palette that now matches is inserted at its place, one that no
// longer does is taken out, one that moved is moved, one that changed is
// signalled with dataChanged; never a reset. A new search, filter or order
// is a new list, in one reset.
//
// Only the keys of the rows are held, four bytes a row; a row's values are
// read from the library when asked for (the last row read is kept, as a
// list asks for each of a row's values in turn).
class PaletteHistoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/palette_library.h")
    Q_PROPERTY(huelark::PaletteLibrary *library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Palettes whose name holds every word, case and accents aside; or, when
    // the text is a CSS color (#rgb … #rrggbbaa, rgb(), oklch() …; see
    // searchColorFromText), those holding a near color,
    // nearest first.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searchesColor READ searchesColor NOTIFY searchTextChanged)
    // The color searched for; invalid when the search is by name.
    Q_PROPERTY(QColor searchColor READ searchColor NOTIFY searchTextChanged)
    Q_PROPERTY(bool favouritesOnly READ favouritesOnly WRITE setFavouritesOnly NOTIFY favouritesOnlyChanged)
    Q_PROPERTY(SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    // Whether the list shows every palette: its emptiness then means none
    // is saved, not that none matches.
    Q_PROPERTY(bool unfiltered READ unfiltered NOTIFY unfilteredChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // the store key, an int
        NameRole, // empty when the palette has no name
        HasNameRole,
        PreviewColorRole,
        CreatedOnRole, // the local creation date, dd/MM/yyyy
        FlaggedRole, // a favourite
        ColorsRole, // up to maxStripColors of its colors, as QColor
    };
    Q_ENUM(Role)
    enum SortOrder { Oldest, Newest, Name }; // as PaletteOrder
    Q_ENUM(SortOrder)

    // How long the deletion notice offers to bring the palette back.
    static constexpr int deletedNoticeDuration = 5000;
    // The colors a row shows beside its name.
    static constexpr int maxStripColors = 8;

    explicit PaletteHistoryModel(QObject *parent = nullptr);
    explicit PaletteHistoryModel(PaletteLibrary *library, QObject *parent = nullptr);
    ~PaletteHistoryModel() override;

    PaletteLibrary *library() const { return m_library; }
    // The rows become the new library's, in one reset.
    void setLibrary(PaletteLibrary *library);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool searchesColor() const { return m_query.nearColor.has_value(); }
    QColor searchColor() const { return m_query.nearColor ? QColor::fromRgba(*m_query.nearColor) : QColor(); }
    bool favouritesOnly() const { return m_query.flaggedOnly; }
    void setFavouritesOnly(bool only);
    SortOrder sortOrder() const { return SortOrder(m_query.order); }
    void setSortOrder(SortOrder order);
    bool unfiltered() const { return m_query.takesEvery(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_keys.size()); }
    // How many times a row was built from its record: the cache's evidence.
    int rowsBuilt() const { return m_rowsBuilt; }
    // Bytes the model holds for its rows: what grows with the list.
    std::size_t rowBytes() const { return m_keys.capacity() * sizeof(std::uint32_t); }

    // Lists again what the query takes, soon after a change of language: the
    // name that a palette without one shows, and a search may find, is another.
    Q_INVOKABLE void retranslate();

    // The row showing the palette under `key`, or -1.
    Q_INVOKABLE int rowOfKey(int key) const;

    // Deletes the palette of the row from the store and shows "<name>
    // deleted" with a Cancel action that puts the same record back under its
    // key, for as long as the notice shows, whether or not this model (or its
    // screen) is still there. A write that fails becomes an error notice; the
    // store then rolls back and the row comes back. Rows outside 0..count-1
    // are ignored.
    Q_INVOKABLE void deleteAt(int row);
    // Makes the row's palette a favourite, or no longer one, through the
    // library (PaletteLibrary::setFlagged); the row shows it at once.
    Q_INVOKABLE void toggleFlaggedAt(int row);

signals:
    void libraryChanged();
    void countChanged();
    void searchTextChanged();
    void favouritesOnlyChanged();
    void sortOrderChanged();
    void unfilteredChanged();

private:
    struct Shown {
        int row = -1;
        QVariant key;
        QString name;
        QColor previewColor;
        QString createdOn;
        bool flagged = false;
        QVariantList colors;
    };

    Shown build(int row) const;
    // Lists what the query takes now, in one reset.
    void requery();
    // Brings the row of `key` in line with what the library holds now;
    // changes come late, so the library, not the change, says whether the
    // key is there.
    void follow(std::uint32_t key);
    // Where `key` belongs among the rows, leaving out row `skip`.
    int placeFor(std::uint32_t key, int skip) const;
    void forgetShown() const { m_shown.reset(); }

    QPointer<PaletteLibrary> m_library;
    QMetaObject::Connection m_following;
    QString m_searchText;
    PaletteQuery m_query;
    std::vector<std::uint32_t> m_keys;
    mutable std::optional<Shown> m_shown;
    mutable int m_rowsBuilt = 0;
};

} // namespace huelark
