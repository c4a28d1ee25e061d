/*
 * Stores the dark preference and emits darkChanged once a different value is in place.
 */
#include "app/platform/system_color_scheme.h"

namespace huelark {

SystemColorScheme::SystemColorScheme(bool dark, QObject *parent)
    : QObject(parent)
    , m_dark(dark)
{ }

void SystemColorScheme::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

} // namespace huelark
