/*
 * Bridges QColor to color functions that work on packed 32-bit ARGB numbers: colors go in through
 * argbOf, and results come back as QColor, QString or plain numbers.
 */
#include "utils/color_tools.h"

#include "color/contrast.h"
#include "color/hex.h"
#include "color/luminance.h"

namespace huelark {

double ColorTools::relativeLuminance(const QColor &color)
{
    // Qualified, because the plain name would find this class's own member.
    return huelark::relativeLuminance(argbOf(color));
}

QColor ColorTools::readableTextColor(const QColor &color)
{
    return relativeLuminance(color) >= 0.5 ? QColor(0xFF000000) : QColor(0xFFFFFFFF);
}

quint32 ColorTools::argbOf(const QColor &color)
{
    return color.rgba();
}

QColor ColorTools::cardTextColor(const QColor &color)
{
    return relativeLuminance(color) > 0.5 ? QColor(0xFF000000) : QColor(0xFFFFFFFF);
}

QString ColorTools::upperHex(const QColor &color)
{
    return QString::fromStdString(hexCodeUpper(argbOf(color)));
}

QColor ColorTools::contrastLevelColor(double ratio)
{
    return QColor::fromRgba(huelark::contrastLevelColor(ratio));
}

QString ColorTools::ratioText(double ratio)
{
    // Fixed notation with two decimals, so 4.5 gives "4.50".
    return QString::number(ratio, 'f', 2);
}

} // namespace huelark
