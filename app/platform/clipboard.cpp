/*
 * Bodies for two pure virtual methods, which a subclass can reach by a qualified call.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace huelark {

void Clipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString Clipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace huelark
