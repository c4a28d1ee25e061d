/*
 * A list model whose rows are plain lists of values under role names fixed at construction. A role
 * number is a column offset, and data() and roleNames() must agree on it. New contents come in
 * through setRows(), which compares them with the old and signals just the differences.
 */
#include "app/accessibility/audit_rows_model.h"

#include <algorithm>

namespace huelark {

AuditRowsModel::AuditRowsModel(QList<QByteArray> roleNames, QObject *parent)
    : QAbstractListModel(parent)
    , m_roleNames(std::move(roleNames))
{ }

int AuditRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AuditRowsModel::data(const QModelIndex &index, int role) const
{
    // Column 0 is Qt::UserRole + 1, as in roleNames(). Built-in roles such as Qt::DisplayRole give
    // a negative column and so an empty value.
    const int column = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roleNames.size())
        return {};
    return m_rows[index.row()].value(column);
}

QHash<int, QByteArray> AuditRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roleNames.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roleNames[i]);
    return names;
}

void AuditRowsModel::setRows(QList<QVariantList> rows)
{
    const int oldCount = int(m_rows.size());
    const int newCount = int(rows.size());
    const int common = std::min(oldCount, newCount);
    for (int first = 0; first < common;) {
        if (m_rows[first] == rows[first]) {
            ++first;
            continue;
        }
        // Neighbouring changed rows share one signal: if rows 2, 3 and 5 differ, views hear 2 to
        // 3, then 5 to 5.
        int last = first;
        while (last + 1 < common && m_rows[last + 1] != rows[last + 1])
            ++last;
        // The values are in place before the signal, since a view may read them during it.
        std::copy(rows.begin() + first, rows.begin() + last + 1, m_rows.begin() + first);
        emit dataChanged(index(first), index(last));
        first = last + 1;
    }
    if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        m_rows.append(rows.mid(oldCount));
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        m_rows.resize(newCount);
        endRemoveRows();
    }
}

} // namespace huelark
