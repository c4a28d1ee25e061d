#pragma once

#include <QColor>
#include <QObject>

namespace huelark {

// Color arithmetic the screens need, on the same exact luminance the palette
// generators use.
class ColorTools : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // WCAG 2.0 relative luminance of the color's red, green and blue.
    Q_INVOKABLE static double relativeLuminance(const QColor &color);
    // Black on colors of luminance 0.5 or more, else white.
    Q_INVOKABLE static QColor readableTextColor(const QColor &color);
    // The 32-bit ARGB value, for passing a color on as a number.
    Q_INVOKABLE static quint32 argbOf(const QColor &color);
};

} // namespace huelark
