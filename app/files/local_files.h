#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace huelark {

// The local file system as the file dialog sees it: folders and names as
// file URLs, and whether something is there already. Each check is one
// lstat on the UI thread, made when the user accepts a name.
class LocalFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // True when anything (a file, a folder, a link, even a dangling one) has
    // the file's path; false for an empty or non-local URL.
    Q_INVOKABLE bool exists(const QUrl &file) const;
    // True for an existing folder (links followed).
    Q_INVOKABLE bool isFolder(const QUrl &folder) const;
    // The file `name` in `folder`; a name starting with "/" or "~/" is a path
    // of its own. Empty for an empty name, one that ends in "/" or one that
    // is "." or "..".
    Q_INVOKABLE QUrl resolve(const QUrl &folder, const QString &name) const;
    // The folder holding `url`; the root holds itself.
    Q_INVOKABLE QUrl parentFolder(const QUrl &url) const;
    // The last part of the path ("" for the root).
    Q_INVOKABLE QString fileName(const QUrl &url) const;
    // The local path, the home folder written "~".
    Q_INVOKABLE QString displayPath(const QUrl &folder) const;
    // False for an empty URL and one without a local path.
    Q_INVOKABLE bool hasPath(const QUrl &url) const;
    Q_INVOKABLE bool samePath(const QUrl &first, const QUrl &second) const;
    // The globs of a name filter "Label (*.a *.b)"; ["*"] without parentheses.
    Q_INVOKABLE QStringList globsOf(const QString &filter) const;
    // The labels of name filters, without their globs: what fits a drop-down.
    Q_INVOKABLE QStringList labelsOf(const QVariant &filters) const;
};

} // namespace huelark
