/*
 * Reads the application's name and version when a zero timer fires, not when asked.
 */
#include "app/platform/application_version_info.h"

#include <QCoreApplication>
#include <QTimer>

namespace huelark {

void ApplicationVersionInfo::ask()
{
    QTimer::singleShot(0, this,
        [this] { answer(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()); });
}

} // namespace huelark
