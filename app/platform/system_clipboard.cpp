/*
 * Passes text to and from the application's QClipboard, so a QGuiApplication must exist before
 * either call.
 */
#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace huelark {

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace huelark
