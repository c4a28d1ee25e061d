/*
 * Keeps a picker's rounded color, its unrounded coordinates and its hex text in step. Gestures,
 * typed codes and screen picks set the coordinates first and then go through report(), which sends
 * colorPicked if the color changed. setColor() and start() go through show() instead, so a color
 * set from outside is not reported back. While the hex field is being edited, show() leaves its
 * text alone.
 */
#include "app/color/color_picker_model.h"

#include "app/color/color_tools.h"

#include <cmath>

namespace huelark {
namespace {

// The nearest color of whole 8-bit channels.
QColor quantized(const QColor &color)
{
    // rgba() rounds each channel to 8 bits, so two such colors can be compared exactly.
    return QColor::fromRgba(color.rgba());
}

} // namespace

// m_color is declared before m_hexText and so already has its value here.
ColorPickerModel::ColorPickerModel(QObject *parent)
    : QObject(parent)
    , m_hexText(ColorTools::pickerHexText(m_color))
{ }

void ColorPickerModel::setColor(const QColor &color)
{
    // Compared after rounding: a page that hands back the color it was told must not move the
    // thumbs to the rounded coordinates.
    if (quantized(color).rgba() != m_color.rgba())
        start(color);
}

void ColorPickerModel::setScreenPicker(ScreenColorPicker *picker)
{
    if (picker == m_screenPicker)
        return;
    if (m_screenPicker)
        disconnect(m_screenPicker, nullptr, this, nullptr);
    m_screenPicker = picker;
    // A pick still awaited was asked of the former picker, whose answer can no longer arrive.
    m_awaitingScreenPick = false;
    if (picker) {
        connect(picker, &ScreenColorPicker::picked, this, &ColorPickerModel::screenPicked);
        connect(picker, &ScreenColorPicker::cancelled, this, [this] { m_awaitingScreenPick = false; });
        connect(picker, &ScreenColorPicker::failed, this, [this] { m_awaitingScreenPick = false; });
    }
    emit screenPickerChanged();
}

void ColorPickerModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (!active)
        m_awaitingScreenPick = false;
    emit activeChanged();
}

void ColorPickerModel::start(const QColor &color)
{
    // The coordinates come from the color before rounding, and are set first so that a
    // colorChanged handler reads the new ones.
    takeCoordinates(color);
    show(quantized(color));
}

void ColorPickerModel::pickSaturationValue(double saturation, double value)
{
    pick(m_hue, saturation, value, m_alpha);
}

void ColorPickerModel::pickHue(double hue)
{
    pick(hue, m_saturation, m_value, m_alpha);
}

void ColorPickerModel::pickAlpha(double alpha)
{
    pick(m_hue, m_saturation, m_value, alpha);
}

int ColorPickerModel::editHex(const QString &text, int cursor)
{
    // Must be set before pickWhole() below; otherwise show() would replace a half-typed text with
    // the full code.
    m_editingHex = true;
    const QString kept = ColorTools::pickerHexFilter(text);
    // Told even when the kept text is the one shown already, so the field
    // drops what it just took in.
    if (kept != m_hexText || kept != text) {
        m_hexText = kept;
        emit hexTextChanged();
    }
    const QColor typed = ColorTools::pickerHexColor(kept);
    if (typed.isValid())
        pickWhole(typed);
    return int(ColorTools::pickerHexFilter(text.left(cursor)).size());
}

void ColorPickerModel::finishHexEdit()
{
    // The text is set even if the color never changed, since the field may hold an unfinished code
    // that names no color.
    m_editingHex = false;
    setHexText(ColorTools::pickerHexText(m_color));
}

void ColorPickerModel::pickFromScreen()
{
    if (!m_screenPicker)
        return;
    // Set before the call, so that an answer given during pick() still counts.
    m_awaitingScreenPick = true;
    m_screenPicker->pick();
}

void ColorPickerModel::pick(double hue, double saturation, double value, double alpha)
{
    setCoordinates(hue, saturation, value, alpha);
    // A hue of 360 wraps to 0 for the color alone; m_hue keeps 360, so the thumb stays at the end
    // of its track.
    report(quantized(
        QColor::fromHsvF(float(std::fmod(hue / 360, 1.0)), float(saturation), float(value), float(alpha))));
}

void ColorPickerModel::pickWhole(const QColor &color)
{
    const QColor picked = quantized(color);
    takeCoordinates(picked);
    report(picked);
}

void ColorPickerModel::takeCoordinates(const QColor &color)
{
    // Qt reports a hue of -1 for a grey, which would put the thumb off its track, so the hue is
    // used only when there is some saturation and value.
    const double saturation = color.hsvSaturationF();
    const double value = color.valueF();
    // A grey has no hue of its own, and black no saturation: they keep the
    // ones they had.
    setCoordinates(saturation > 0 && value > 0 ? 360 * double(color.hsvHueF()) : m_hue,
        value > 0 ? saturation : m_saturation, value, color.alphaF());
}

void ColorPickerModel::setCoordinates(double hue, double saturation, double value, double alpha)
{
    // All four change under one signal, so a handler does not see a mix of old and new
    // coordinates.
    if (hue == m_hue && saturation == m_saturation && value == m_value && alpha == m_alpha)
        return;
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    m_alpha = alpha;
    emit coordinatesChanged();
}

bool ColorPickerModel::show(const QColor &color)
{
    if (color.rgba() == m_color.rgba())
        return false;
    m_color = color;
    emit colorChanged();
    if (!m_editingHex)
        setHexText(ColorTools::pickerHexText(color));
    return true;
}

void ColorPickerModel::report(const QColor &color)
{
    // A thumb can move without changing the rounded color, as with the hue of a grey; the
    // coordinates then change, but nothing is reported.
    if (show(color))
        emit colorPicked(color);
}

void ColorPickerModel::setHexText(const QString &text)
{
    if (text == m_hexText)
        return;
    m_hexText = text;
    emit hexTextChanged();
}

void ColorPickerModel::screenPicked(const QColor &color)
{
    // An answer this model did not ask for is ignored. The flag falls in either case, so one
    // request takes at most one answer.
    if (m_awaitingScreenPick && m_active)
        pickWhole(color);
    m_awaitingScreenPick = false;
}

} // namespace huelark
