#pragma once

#include <QObject>
#include <QString>

namespace huelark {

// The clipboard as plain text that other programs paste. Screens reach it as
// the Clipboard singleton; the program uses SystemClipboard, tests a fake.
class Clipboard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void setText(const QString &text) = 0;
    Q_INVOKABLE virtual QString text() const = 0;
    // The file at `path` for file managers to paste as a copy, and `text` for
    // everything else.
    virtual void setFile(const QString &path, const QString &text) = 0;
};

} // namespace huelark
