#pragma once

#include <QColor>
#include <QObject>
#include <QString>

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

    // The color picker's "Hex" field: the text it keeps of what was typed, the
    // color that text names (invalid when none), and its text of a color,
    // "#RRGGBBAA".
    Q_INVOKABLE static QString pickerHexFilter(const QString &text);
    Q_INVOKABLE static QColor pickerHexColor(const QString &text);
    Q_INVOKABLE static QString pickerHexText(const QColor &color);
};

} // namespace huelark
