#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace huelark {

// The open-source components that ship inside Huelark and the texts of their
// licences, which ship as resources under :/licenses. Screens reach it as the
// Licenses singleton.
class LicenseCatalog : public QObject {
    Q_OBJECT
    // One map per component, in the order shown: { name, license }, the
    // licence as its SPDX expression.
    Q_PROPERTY(QVariantList components READ components CONSTANT)

public:
    struct Component {
        QString name;
        QString license;
        QString notice;
        // Resource names of the licence texts, such as "LGPL-3.0".
        QStringList texts;
    };

    explicit LicenseCatalog(QObject *parent = nullptr);

    const std::vector<Component> &entries() const { return m_components; }
    QVariantList components() const;

    // The component's copyright notice, then each of its licence texts in
    // full, one line per paragraph; empty for an index out of range.
    Q_INVOKABLE QString text(int index) const;

private:
    std::vector<Component> m_components;
};

} // namespace huelark
