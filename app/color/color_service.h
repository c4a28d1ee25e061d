#pragma once

#include "core/color/argb.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace huelark {

// The one working color that the conversion tabs show and change. Every
// changing call notifies exactly once, synchronously, even when the color is
// the same as before. Starts as opaque black; never stored.
class ColorService : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(quint32 argb READ argb NOTIFY colorChanged)
    Q_PROPERTY(QString hexCode READ hexCode NOTIFY colorChanged)
    Q_PROPERTY(int red READ red NOTIFY colorChanged)
    Q_PROPERTY(int green READ green NOTIFY colorChanged)
    Q_PROPERTY(int blue READ blue NOTIFY colorChanged)
    // red, green, blue in that order, indexed by Channel.
    Q_PROPERTY(QList<int> channels READ channels NOTIFY colorChanged)

public:
    enum Channel { Red, Green, Blue };
    Q_ENUM(Channel)

    explicit ColorService(QObject *parent = nullptr);

    QColor color() const;
    quint32 argb() const { return m_argb; }
    // "#rrggbb", lower case, alpha dropped.
    QString hexCode() const;
    int red() const { return redFromArgb(m_argb); }
    int green() const { return greenFromArgb(m_argb); }
    int blue() const { return blueFromArgb(m_argb); }
    QList<int> channels() const { return { red(), green(), blue() }; }

    // Parses typed text leniently (see argbFromTypedHex). Unparsable text
    // changes nothing, sends nothing and writes one debug line.
    Q_INVOKABLE void updateColorFromHex(const QString &text);
    // Opaque color from the low 8 bits of each channel.
    Q_INVOKABLE void updateColorFromRgb(int red, int green, int blue);
    // Opaque color with one channel replaced (low 8 bits) and the other two
    // as they are at the moment of the call. An unknown channel changes
    // nothing and is logged as a warning.
    Q_INVOKABLE void setChannel(ColorService::Channel channel, int value);
    // Any color, alpha included: the Color Formats page's, read from CSS text
    // or taken from the recent colors.
    Q_INVOKABLE void updateColor(const QColor &color);
    // Opaque color from a freshly seeded generator.
    Q_INVOKABLE void generateRandomColor();

signals:
    void colorChanged();

private:
    void setArgb(Argb argb);

    Argb m_argb = 0xFF000000;
};

} // namespace huelark
