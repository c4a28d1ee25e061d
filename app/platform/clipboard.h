#pragma once

#include <QObject>
#include <QString>

namespace huelark {

// The system clipboard, as plain text that other programs paste.
class Clipboard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE QString text() const;
};

} // namespace huelark
