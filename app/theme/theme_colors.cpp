/*
 * Takes over a whole color table by move, and announces a replacement only once stored.
 */
#include "app/theme/theme_colors.h"

namespace huelark {

ThemeColors::ThemeColors(QHash<QString, QColor> colors, QObject *parent)
    : QObject(parent)
    , m_colors(std::move(colors))
{ }

void ThemeColors::setColors(QHash<QString, QColor> colors)
{
    m_colors = std::move(colors);
    emit colorsChanged();
}

} // namespace huelark
