/*
 * Registers every .ttf file in the resource folder, then sets the application-wide font whether or
 * not all of them loaded.
 */
#include "app/theme/bundled_fonts.h"

#include "app/log/log_categories.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace huelark {

bool loadBundledFonts()
{
    bool allLoaded = true;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &name : fonts.entryList({ QStringLiteral("*.ttf") })) {
        // A failure returns -1; the loop still goes on to the remaining files.
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0) {
            qCWarning(lcTheme) << "Cannot load the bundled font" << name;
            allLoaded = false;
        }
    }
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    return allLoaded;
}

} // namespace huelark
