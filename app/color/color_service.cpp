/*
 * Holds one 32-bit ARGB value from which the getters are computed. Typed hex, channel numbers, a
 * QColor or random draws are first turned into such a value, then handed to setArgb, the single
 * place that stores it and signals. Listeners run inside the changing call when directly
 * connected.
 */
#include "app/color/color_service.h"

#include "app/log/log_categories.h"
#include "core/color/hex.h"

#include <QRandomGenerator>

namespace huelark {

ColorService::ColorService(QObject *parent)
    : QObject(parent)
{ }

QColor ColorService::color() const
{
    return QColor::fromRgba(m_argb);
}

QString ColorService::hexCode() const
{
    return QString::fromStdString(hexCodeLower(m_argb));
}

void ColorService::updateColorFromHex(const QString &text)
{
    try {
        // The text is parsed before setArgb is entered, so a parse error leaves the color and its
        // listeners untouched.
        setArgb(argbFromTypedHex(
            std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()))));
    } catch (const HexParseError &error) {
        // Italian by design, whatever the interface language.
        qCDebug(lcColor).noquote() << "HEX non valido: " + QString::fromStdString(error.what());
    }
}

void ColorService::updateColorFromRgb(int red, int green, int blue)
{
    setArgb(argbFromRgb(red, green, blue));
}

void ColorService::setChannel(Channel channel, int value)
{
    QList<int> rgb = channels();
    if (channel < Red || channel > Blue) {
        qCWarning(lcColor) << "No color channel" << int(channel);
        return;
    }
    rgb[channel] = value;
    updateColorFromRgb(rgb[Red], rgb[Green], rgb[Blue]);
}

void ColorService::updateColor(const QColor &color)
{
    setArgb(color.rgba());
}

void ColorService::generateRandomColor()
{
    // A new generator per call, seeded from the system, so no run repeats another.
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    // The bound is exclusive, so each draw is 0 to 255.
    const int red = int(generator.bounded(256));
    const int green = int(generator.bounded(256));
    const int blue = int(generator.bounded(256));
    setArgb(argbFromRgb(red, green, blue));
}

void ColorService::setArgb(Argb argb)
{
    // Stored before the signal, because listeners read the new value back through the getters.
    m_argb = argb;
    emit colorChanged();
}

} // namespace huelark
