#pragma once

#include "core/colorspace/space_color.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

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

    // Text on a palette card: black only above luminance 0.5, else white.
    Q_INVOKABLE static QColor cardTextColor(const QColor &color);
    // "#2196F3": upper case, alpha dropped.
    Q_INVOKABLE static QString upperHex(const QColor &color);
    // Green from 7.0, amber from 4.5, else red, by the unrounded ratio.
    Q_INVOKABLE static QColor contrastLevelColor(double ratio);
    // OKLCH lightness (0..1), chroma and hue (degrees; 0 for a grey) of the
    // color's red, green and blue.
    Q_INVOKABLE static QList<double> oklchOf(const QColor &color);
    // Exactly two decimals: "7.25", "4.50" for 4.499, "21.00".
    Q_INVOKABLE static QString ratioText(double ratio);
    // The WCAG 2.0 contrast ratio between a color as it shows over an opaque
    // background (blended by its alpha, to 8 bits) and that background; the
    // background's own alpha is not used.
    Q_INVOKABLE static double contrastOver(const QColor &color, const QColor &background);

    // Whether a pair with these measures reaches a ContrastChecker.Target, and
    // a color as a ContrastChecker.Deficiency sees it at severity 0..1
    // (clamped): for bindings, which follow the arguments.
    Q_INVOKABLE static bool reaches(int target, double wcagRatio, double apcaLc);
    Q_INVOKABLE static QColor simulated(const QColor &color, int deficiency, double severity);

    // What a typed CSS color text names: the color, or the 1-based character
    // where it stops being one. An empty text names nothing and is no error.
    struct CssReading {
        std::optional<colorspace::SpaceColor> color;
        int errorPosition = 0;
    };
    static CssReading readCss(const QString &text);
    // For a field of CSS color text: the color the text names, mapped into
    // sRGB (invalid when it names none), and where it stops being one (0
    // when it is one or is empty).
    Q_INVOKABLE static QColor cssColor(const QString &text);
    Q_INVOKABLE static int cssErrorPosition(const QString &text);
    // "#rrggbb", or "#rrggbbaa" when translucent: the CSS hex of a color.
    Q_INVOKABLE static QString cssHex(const QColor &color);

    // For ColorPickerModel: the "Hex" field: the text it keeps of what was typed, the
    // color that text names (invalid when none), and its text of a color,
    // "#RRGGBBAA".
    static QString pickerHexFilter(const QString &text);
    static QColor pickerHexColor(const QString &text);
    static QString pickerHexText(const QColor &color);
};

} // namespace huelark
