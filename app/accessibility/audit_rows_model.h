#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace huelark {

// Rows of a few named values for one part of the palette audit (its colors,
// its pair matrix, one deficiency's collisions). setRows() changes the rows
// in place: changed rows signal dataChanged, and rows are added or removed
// at the end only, never by a reset, so a view that follows a picker drag
// keeps its delegates.
class AuditRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Audit rows come from a PaletteAuditModel")

public:
    // roleNames: the names of each row's values, in the order setRows gives them.
    explicit AuditRowsModel(QList<QByteArray> roleNames, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Each row holds one value per role name, in their order.
    void setRows(QList<QVariantList> rows);

private:
    QList<QByteArray> m_roleNames;
    QList<QVariantList> m_rows;
};

} // namespace huelark
