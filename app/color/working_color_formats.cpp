/*
 * Keeps the color as it was given, in its own color space, beside the 8-bit color of the service.
 * Typed text and editor values go through setSource, which keeps the color and passes its sRGB
 * form to the service; a change made elsewhere returns through followService and replaces the kept
 * color. The format texts come from the 8-bit form, the editor values and unmapped texts from the
 * kept color.
 */
#include "app/color/working_color_formats.h"

#include "app/color/color_format_choice.h"
#include "app/color/color_service.h"
#include "app/color/color_tools.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/css_serializer.h"
#include "core/colorspace/gamut.h"
#include "core/exchange/css_hex.h"

namespace huelark {

using namespace colorspace;

WorkingColorFormats::WorkingColorFormats(QObject *parent)
    : QObject(parent)
    , m_source(colorFromArgb(0xFF000000))
{ }

void WorkingColorFormats::setColorService(ColorService *service)
{
    if (m_service == service)
        return;
    // Without this, a replaced service that lives on would still trigger followService.
    if (m_service)
        disconnect(m_service, nullptr, this, nullptr);
    m_service = service;
    if (m_service)
        connect(m_service, &ColorService::colorChanged, this, &WorkingColorFormats::followService);
    emit colorServiceChanged();
    // The new service may already hold another color, so it is adopted now instead of at its next
    // change.
    followService();
}

// A change from elsewhere replaces the kept color; our own leaves it.
void WorkingColorFormats::followService()
{
    // Compared in 8-bit form, so the echo of our own update matches and the unmapped color
    // survives it.
    if (!m_service || argbFromColor(m_source) == m_service->argb())
        return;
    m_source = colorFromArgb(m_service->argb());
    emit colorChanged();
}

void WorkingColorFormats::setSource(const SpaceColor &color)
{
    // Must be set before the service is updated: its signal calls followService during
    // updateColor, which compares against this value.
    m_source = color;
    emit colorChanged();
    if (m_service)
        m_service->updateColor(QColor::fromRgba(argbFromColor(color)));
}

QVariantMap WorkingColorFormats::texts() const
{
    const Argb argb = argbFromColor(m_source);
    const SpaceColor working = colorFromArgb(argb);
    QVariantMap texts;
    for (const QString &id : ColorFormatChoice::defaultOrder()) {
        // An id that names no color space, such as "hex", gets the hex text instead.
        const auto space = spaceFromName(id.toStdString());
        texts.insert(id,
            QString::fromStdString(space ? cssText(convertForDisplay(working, *space)) : cssHexCode(argb)));
    }
    return texts;
}

bool WorkingColorFormats::mapped() const
{
    return !inGamut(m_source, Space::srgb);
}

QString WorkingColorFormats::unmappedP3Text() const
{
    return QString::fromStdString(cssText(convertForDisplay(m_source, Space::displayP3)));
}

QString WorkingColorFormats::unmappedOklchText() const
{
    return QString::fromStdString(cssText(oklch()));
}

SpaceColor WorkingColorFormats::oklch() const
{
    return convertForDisplay(m_source, Space::oklch);
}

double WorkingColorFormats::lightness() const
{
    return oklch().coords[0];
}

double WorkingColorFormats::chroma() const
{
    return oklch().coords[1];
}

double WorkingColorFormats::hue() const
{
    const double hue = oklch().coords[2];
    return isMissing(hue) ? 0 : hue;
}

double WorkingColorFormats::srgbChromaLimit() const
{
    return maxChromaInGamut(lightness(), hue(), Space::srgb);
}

void WorkingColorFormats::acceptText(const QString &text)
{
    const ColorTools::CssReading reading = ColorTools::readCss(text);
    // Cleared text gives position 0 and no color, so the error goes and the color stays.
    setError(reading.errorPosition);
    if (reading.color)
        setSource(*reading.color);
}

void WorkingColorFormats::setOklch(double lightness, double chroma, double hue)
{
    // The editor has no alpha of its own, so the kept color's alpha carries over.
    setSource({ Space::oklch, { lightness, chroma, hue, 0 }, m_source.alpha });
}

void WorkingColorFormats::setError(int position)
{
    if (m_errorPosition == position)
        return;
    m_errorPosition = position;
    emit errorPositionChanged();
}

} // namespace huelark
