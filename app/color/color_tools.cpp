/*
 * Stateless conversions between the QColor and QString values of the interface and the ARGB
 * numbers, UTF-16 views and color-space values of the core functions. CSS text is parsed here only
 * in readCss; cssColor and cssErrorPosition each take one half of its result, so they agree about
 * the same text. An invalid QColor stands for text that names no color.
 */
#include "app/color/color_tools.h"

#include "app/accessibility/contrast_checker.h"
#include "core/colorspace/conversion.h"
#include "core/colorspace/css_color_parser.h"
#include "core/colorspace/gamut.h"
#include "core/exchange/css_hex.h"

#include "core/color/contrast.h"
#include "core/color/hex.h"
#include "core/color/luminance.h"
#include "core/color/picker_hex.h"

#include <string_view>

namespace huelark {
namespace {

std::u16string_view utf16(const QString &text)
{
    // The view borrows the string's buffer, so it must not outlive the text or be kept past a
    // change to it.
    return { reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()) };
}

} // namespace

double ColorTools::relativeLuminance(const QColor &color)
{
    // The namespace prefix is needed: a plain name would find this method itself, and since a
    // 32-bit number converts implicitly to QColor, the call would recurse.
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
    // Differs from readableTextColor only at exactly 0.5, where this gives white and that one
    // black.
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
    return QString::number(ratio, 'f', 2);
}

ColorTools::CssReading ColorTools::readCss(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    try {
        return { colorspace::parseCssColor(text.toStdString()), 0 };
    } catch (const colorspace::CssColorError &error) {
        return { std::nullopt, int(error.position()) };
    }
}

QColor ColorTools::cssColor(const QString &text)
{
    const CssReading reading = readCss(text);
    return reading.color ? QColor::fromRgba(colorspace::argbFromColor(*reading.color)) : QColor();
}

int ColorTools::cssErrorPosition(const QString &text)
{
    return readCss(text).errorPosition;
}

QString ColorTools::cssHex(const QColor &color)
{
    return QString::fromStdString(cssHexCode(argbOf(color)));
}

double ColorTools::contrastOver(const QColor &color, const QColor &background)
{
    const double alpha = color.alphaF();
    // Works on 8-bit channels: 255 over 0 at alpha 128/255 gives 128, while alpha 1 leaves the
    // upper color unchanged.
    const auto blend = [alpha](int over, int under) { return qRound(over * alpha + under * (1.0 - alpha)); };
    const QColor shown(blend(color.red(), background.red()), blend(color.green(), background.green()),
        blend(color.blue(), background.blue()));
    // Forces the background opaque, matching the blend above, which reads only its red, green and
    // blue.
    return contrastRatio(argbOf(shown), argbOf(background) | 0xFF000000u);
}

QString ColorTools::pickerHexFilter(const QString &text)
{
    const std::u16string kept = huelark::pickerHexFilter(utf16(text));
    return QString::fromUtf16(kept.data(), qsizetype(kept.size()));
}

QColor ColorTools::pickerHexColor(const QString &text)
{
    const std::optional<Argb> argb = pickerHexArgb(utf16(text));
    return argb ? QColor::fromRgba(*argb) : QColor();
}

QString ColorTools::pickerHexText(const QColor &color)
{
    return QString::fromStdString(huelark::pickerHexText(argbOf(color)));
}

QList<double> ColorTools::oklchOf(const QColor &color)
{
    using namespace colorspace;
    const SpaceColor oklch = convertForDisplay(colorFromArgb(color.rgba()), Space::oklch);
    // A missing hue is replaced by 0 so that callers get a plain number.
    return { oklch.coords[0], oklch.coords[1], isMissing(oklch.coords[2]) ? 0 : oklch.coords[2] };
}

bool ColorTools::reaches(int target, double wcagRatio, double apcaLc)
{
    // The target arrives as a plain int, so it is checked against the ends of the enum before the
    // cast; a number outside them counts as not reached.
    if (target < ContrastChecker::Aa || target > ContrastChecker::Lc90)
        return false;
    return ContrastChecker::reaches(ContrastChecker::Target(target), wcagRatio, apcaLc);
}

QColor ColorTools::simulated(const QColor &color, int deficiency, double severity)
{
    // An unknown deficiency returns the color unchanged.
    if (deficiency < ContrastChecker::Protan || deficiency > ContrastChecker::Achroma)
        return color;
    return ContrastChecker::simulated(color, ContrastChecker::Deficiency(deficiency), severity);
}

} // namespace huelark
