/*
 * Passes text and files to and from the clipboard of the running QGuiApplication.
 */
#include "app/platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace huelark {

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::setFile(const QString &path, const QString &text)
{
    const QUrl file = QUrl::fromLocalFile(path);
    auto *data = new QMimeData;
    data->setUrls({ file });
    // What GNOME's and other file managers read for a copied file.
    data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + file.toEncoded());
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace huelark
