#pragma once

#include "core/colorspace/space_color.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration>

namespace huelark {

class ColorService;

// The Color Formats page's view of ColorService's working color: the color
// in every format, a field that takes any CSS color text, and an OKLCH
// editor. The working color is 8-bit sRGB; a typed or edited color beyond
// sRGB becomes its gamut-mapped form there, and this object keeps the
// unmapped one (for the editor and the "mapped" texts) until the working
// color changes elsewhere.
class WorkingColorFormats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(huelark::ColorService *colorService READ colorService WRITE setColorService NOTIFY
            colorServiceChanged)
    // Format id ("hex", "oklch", …) to the working color's CSS text.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY colorChanged)
    // The last text given to acceptText is not a color from this 1-based
    // character on; 0 when it is one (or was empty).
    Q_PROPERTY(int errorPosition READ errorPosition NOTIFY errorPositionChanged)
    // The color given was outside sRGB: the working color is its mapped form.
    Q_PROPERTY(bool mapped READ mapped NOTIFY colorChanged)
    // The unmapped color, as Display P3 and as OKLCH CSS text.
    Q_PROPERTY(QString unmappedP3Text READ unmappedP3Text NOTIFY colorChanged)
    Q_PROPERTY(QString unmappedOklchText READ unmappedOklchText NOTIFY colorChanged)
    Q_PROPERTY(double lightness READ lightness NOTIFY colorChanged)
    Q_PROPERTY(double chroma READ chroma NOTIFY colorChanged)
    // 0 where powerless.
    Q_PROPERTY(double hue READ hue NOTIFY colorChanged)
    // The most chroma sRGB has at this lightness and hue.
    Q_PROPERTY(double srgbChromaLimit READ srgbChromaLimit NOTIFY colorChanged)

public:
    explicit WorkingColorFormats(QObject *parent = nullptr);

    ColorService *colorService() const { return m_service; }
    void setColorService(ColorService *service);

    QVariantMap texts() const;
    int errorPosition() const { return m_errorPosition; }
    bool mapped() const;
    QString unmappedP3Text() const;
    QString unmappedOklchText() const;
    double lightness() const;
    double chroma() const;
    double hue() const;
    double srgbChromaLimit() const;

    // Makes the color the text names the working color, or sets
    // errorPosition. Empty text (the field cleared) only clears the error.
    Q_INVOKABLE void acceptText(const QString &text);
    // Makes oklch(lightness chroma hue) the working color (mapped into sRGB).
    Q_INVOKABLE void setOklch(double lightness, double chroma, double hue);

signals:
    void colorServiceChanged();
    void colorChanged();
    void errorPositionChanged();

private:
    void setSource(const colorspace::SpaceColor &color);
    void followService();
    void setError(int position);
    colorspace::SpaceColor oklch() const;

    QPointer<ColorService> m_service;
    colorspace::SpaceColor m_source;
    int m_errorPosition = 0;
};

} // namespace huelark
