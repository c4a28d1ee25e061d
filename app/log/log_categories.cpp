/*
 * Defines the application's logging categories and feeds core's log messages into them. The sink
 * finds the category by name and logs at the matching level, so Qt's filter rules govern core's
 * messages too.
 */
#include "app/log/log_categories.h"

#include "core/log/log.h"

#include <QString>

Q_LOGGING_CATEGORY(lcStartup, "huelark.startup")
Q_LOGGING_CATEGORY(lcPrefs, "huelark.prefs")
Q_LOGGING_CATEGORY(lcColor, "huelark.color")
Q_LOGGING_CATEGORY(lcL10n, "huelark.l10n")
Q_LOGGING_CATEGORY(lcTheme, "huelark.theme")
Q_LOGGING_CATEGORY(lcStore, "huelark.store")
Q_LOGGING_CATEGORY(lcPalette, "huelark.palette")
Q_LOGGING_CATEGORY(lcNotices, "huelark.notices")

namespace huelark {
namespace {

// The full name has to match: "huelark.store" finds lcStore, while "store" falls back to
// lcStartup. A new category must also join this list, or core's messages for it end up in
// lcStartup. The list holds functions because Q_LOGGING_CATEGORY defines an accessor.
const QLoggingCategory &categoryNamed(std::string_view name)
{
    for (const QLoggingCategory &(*category)() :
        { lcStartup, lcPrefs, lcColor, lcL10n, lcTheme, lcStore, lcPalette, lcNotices }) {
        if (name == category().categoryName())
            return category();
    }
    return lcStartup();
}

} // namespace

void connectCoreLogToQt()
{
    log::setSink([](log::Level level, std::string_view category, std::string_view message) {
        const QLoggingCategory &target = categoryNamed(category);
        // The length is passed along because a string_view need not end in a zero byte.
        const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
        switch (level) {
        case log::Level::Debug:
            qCDebug(target).noquote() << text;
            break;
        case log::Level::Info:
            qCInfo(target).noquote() << text;
            break;
        case log::Level::Warning:
            qCWarning(target).noquote() << text;
            break;
        case log::Level::Error:
            qCCritical(target).noquote() << text;
            break;
        }
    });
}

} // namespace huelark
