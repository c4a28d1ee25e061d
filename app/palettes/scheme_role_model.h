#pragma once

#include "core/scheme/scheme.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace huelark {

// One row per scheme role, its light and dark colors side by side. The rows
// never change; setSchemes() signals only the rows whose colors changed, so
// a list following a picker drag keeps its delegates.
class SchemeRoleModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scheme's roles come from the screen's state object")

public:
    enum Role {
        NameRole = Qt::UserRole + 1, // "primary", "onPrimary", ...
        LightColorRole,
        DarkColorRole,
        LightHexRole, // "#RRGGBB"
        DarkHexRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setSchemes(const Scheme &light, const Scheme &dark);

private:
    Scheme m_light {};
    Scheme m_dark {};
};

} // namespace huelark
