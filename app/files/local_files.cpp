/*
 * Path helpers for a file dialog that hold no state. Most work on the path text alone, with
 * cleanPath removing doubled slashes, "." and ".." so that results can be compared and cut; exists
 * and isFolder ask the file system.
 */
#include "app/files/local_files.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace huelark {

bool LocalFiles::exists(const QUrl &file) const
{
    if (!file.isLocalFile())
        return false;
    struct stat status { };
    // lstat looks at a link itself, not its target, which is why a dangling link counts. Any
    // failure, not just a missing file, gives false.
    return ::lstat(QFile::encodeName(file.toLocalFile()).constData(), &status) == 0;
}

bool LocalFiles::isFolder(const QUrl &folder) const
{
    return folder.isLocalFile() && QFileInfo(folder.toLocalFile()).isDir();
}

QUrl LocalFiles::resolve(const QUrl &folder, const QString &name) const
{
    if (name.isEmpty() || name.endsWith(u'/') || name == u"." || name == u"..")
        return {};
    QString path;
    if (name.startsWith(u'/'))
        path = name;
    else if (name.startsWith(u"~/"))
        path = QDir::homePath() + name.mid(1);
    else
        path = folder.toLocalFile() + u'/' + name;
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

QUrl LocalFiles::parentFolder(const QUrl &url) const
{
    const QString path = QDir::cleanPath(url.toLocalFile());
    const qsizetype slash = path.lastIndexOf(u'/');
    // For "/a/b" the last slash is at 2, giving "/a"; for "/a" it is at 0 and the root is
    // returned, not an empty path.
    return QUrl::fromLocalFile(slash <= 0 ? QStringLiteral("/") : path.left(slash));
}

QString LocalFiles::fileName(const QUrl &url) const
{
    return QFileInfo(QDir::cleanPath(url.toLocalFile())).fileName();
}

QString LocalFiles::displayPath(const QUrl &folder) const
{
    QString path = QDir::cleanPath(folder.toLocalFile());
    const QString home = QDir::cleanPath(QDir::homePath());
    if (path == home)
        return QStringLiteral("~");
    // The added slash keeps a sibling such as "/home/me2" from being shortened when home is
    // "/home/me".
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

bool LocalFiles::hasPath(const QUrl &url) const
{
    return url.isLocalFile() && !url.toLocalFile().isEmpty();
}

bool LocalFiles::samePath(const QUrl &first, const QUrl &second) const
{
    // Compares cleaned text only, so a link and its target count as different paths.
    return hasPath(first) && hasPath(second)
        && QDir::cleanPath(first.toLocalFile()) == QDir::cleanPath(second.toLocalFile());
}

QStringList LocalFiles::globsOf(const QString &filter) const
{
    // The last parentheses hold the globs, so "Images (all) (*.png *.jpg)" gives "*.png" and
    // "*.jpg".
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return { QStringLiteral("*") };
    return filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
}

QStringList LocalFiles::labelsOf(const QVariant &filters) const
{
    QStringList labels;
    for (const QString &filter : filters.toStringList()) {
        const qsizetype open = filter.lastIndexOf(u'(');
        // A filter that is only "(*.png)" has no label before the parenthesis and is shown whole.
        const QString label = open > 0 ? filter.left(open).trimmed() : filter;
        labels.append(label.isEmpty() ? filter : label);
    }
    return labels;
}

} // namespace huelark
