/*
 * Presents a light and a dark scheme as list rows, one per entry of kSchemeRoles. Each entry pairs
 * a name with a pointer to a Scheme member, and data() and setSchemes() both reach the colors
 * through that pointer, so the row order is the table's order.
 */
#include "app/palettes/scheme_role_model.h"

#include "core/color/hex.h"

#include <QColor>

namespace huelark {

int SchemeRoleModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(kSchemeRoles.size());
}

QVariant SchemeRoleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const SchemeRole &schemeRole = kSchemeRoles[std::size_t(index.row())];
    const Argb light = m_light.*schemeRole.member;
    const Argb dark = m_dark.*schemeRole.member;
    switch (role) {
    case NameRole:
        return QString::fromLatin1(schemeRole.name.data(), qsizetype(schemeRole.name.size()));
    case LightColorRole:
        // fromRgba() keeps the alpha byte, which the QColor constructor taking a QRgb ignores.
        return QColor::fromRgba(light);
    case DarkColorRole:
        return QColor::fromRgba(dark);
    case LightHexRole:
        return QString::fromStdString(hexCodeUpper(light));
    case DarkHexRole:
        return QString::fromStdString(hexCodeUpper(dark));
    default:
        return {};
    }
}

QHash<int, QByteArray> SchemeRoleModel::roleNames() const
{
    return { { NameRole, "name" }, { LightColorRole, "lightColor" }, { DarkColorRole, "darkColor" },
        { LightHexRole, "lightHex" }, { DarkHexRole, "darkHex" } };
}

void SchemeRoleModel::setSchemes(const Scheme &light, const Scheme &dark)
{
    for (std::size_t i = 0; i < kSchemeRoles.size(); ++i) {
        const auto member = kSchemeRoles[i].member;
        if (m_light.*member == light.*member && m_dark.*member == dark.*member)
            continue;
        m_light.*member = light.*member;
        m_dark.*member = dark.*member;
        const QModelIndex changed = index(int(i));
        // Sent after both colors are stored, so a view reading back gets the new ones. Without a
        // role list it covers the color and hex roles together.
        emit dataChanged(changed, changed);
    }
}

} // namespace huelark
