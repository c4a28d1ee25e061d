#include "utils/color_tools.h"

#include "color/luminance.h"

namespace huelark {

double ColorTools::relativeLuminance(const QColor &color)
{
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

} // namespace huelark
