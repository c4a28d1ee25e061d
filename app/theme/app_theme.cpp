/*
 * Builds a table of named colors for each theme and moves the shown colors from one to the other.
 * A change of the stored mode or of the desktop's preference reaches follow(), which starts an
 * animation whose steps call show(), and that replaces the whole table in the ThemeColors base.
 * m_dark names the theme being headed for, so it changes at once while the colors catch up.
 */
#include "app/theme/app_theme.h"

#include "app/platform/system_color_scheme.h"
#include "app/theme/theme_provider.h"

namespace huelark {
namespace {

// fromRgba() keeps the alpha byte, which the plain QColor(QRgb) constructor ignores; the splash
// shadow 0x4D000000 would turn opaque without it.
QColor qColor(Argb argb)
{
    return QColor::fromRgba(argb);
}

// Blends each channel linearly, alpha included: red going from 0.2 to 0.6 is 0.3 at t = 0.25.
QColor mix(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
        float(from.greenF() + (to.greenF() - from.greenF()) * t),
        float(from.blueF() + (to.blueF() - from.blueF()) * t),
        float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace

const Scheme &AppTheme::lightTheme()
{
    static const Scheme scheme = tonalSpotScheme(seed, false);
    return scheme;
}

const Scheme &AppTheme::darkTheme()
{
    static const Scheme scheme = tonalSpotScheme(seed, true);
    return scheme;
}

QHash<QString, QColor> AppTheme::colorsOf(bool dark)
{
    const Scheme &scheme = dark ? darkTheme() : lightTheme();
    QHash<QString, QColor> colors;
    // The scheme's roles go in first, so a name inserted again below would replace the role's
    // color. Names added below must be set for both themes, because show() looks up each target
    // name in the old table.
    for (const auto &[name, argb] : schemeRoles(scheme))
        colors.insert(QString::fromLatin1(name.data(), qsizetype(name.size())), qColor(argb));

    const auto pick = [dark](Argb light, Argb darkColor) { return qColor(dark ? darkColor : light); };
    colors.insert("titleBarBackground", qColor(scheme.primaryContainer));
    colors.insert("titleBarForeground", pick(0xFF000000, 0xFFFFFFFF));
    // Material 3 cards sit on the low surface container unless told otherwise.
    colors.insert("cardBackground", dark ? qColor(0xFF424242) : qColor(scheme.surfaceContainerLow));
    colors.insert("titleMedium", pick(0xFF424242, 0xFFFFFFFF));
    colors.insert("bodySmall", pick(0xFF757575, 0xFFBDBDBD));
    colors.insert("listIcon", pick(0xFF616161, 0xFFE0E0E0));
    colors.insert("listText", pick(0xFF424242, 0xFFFFFFFF));
    colors.insert("divider", qColor(scheme.outlineVariant));
    // The same in both themes.
    colors.insert("splashBackground", qColor(0xFF1D1D1D));
    colors.insert("splashShadow", qColor(0x4D000000));
    colors.insert("channelRed", qColor(0xFFF44336));
    colors.insert("channelGreen", qColor(0xFF4CAF50));
    colors.insert("channelBlue", qColor(0xFF2196F3));
    // What a row swiped away to delete uncovers.
    colors.insert("deleteSwipeBackground", qColor(0xFFD32F2F));
    colors.insert("onDeleteSwipe", qColor(0xFFFFFFFF));
    colors.insert("black", qColor(0xFF000000));
    colors.insert("white", qColor(0xFFFFFFFF));
    // The shared palette sheet is a white page in either theme.
    colors.insert("sheetBackground", qColor(0xFFFFFFFF));
    colors.insert("sheetHeading", qColor(0xFF000000));
    colors.insert("sheetCredit", qColor(0xFF9E9E9E));
    return colors;
}

AppTheme::AppTheme(const ThemeProvider &provider, const SystemColorScheme &system, QObject *parent)
    : ThemeColors(colorsOf(false), parent)
    , m_provider(provider)
    , m_system(system)
    , m_dark(wantsDark())
{
    // The base starts out light because wantsDark() needs the two references, which are set after
    // it. A dark start replaces the colors directly, with no fade and no signal.
    if (m_dark)
        setColors(colorsOf(true));
    m_switch.setDuration(switchMilliseconds);
    m_switch.setStartValue(0.0);
    m_switch.setEndValue(1.0);
    m_switch.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_provider, &ThemeProvider::themeModeChanged, this, &AppTheme::follow);
    connect(&m_system, &SystemColorScheme::darkChanged, this, &AppTheme::follow);
}

bool AppTheme::wantsDark() const
{
    return m_provider.themeMode() == ThemeProvider::Dark
        || (m_provider.themeMode() == ThemeProvider::System && m_system.dark());
}

void AppTheme::follow()
{
    const bool dark = wantsDark();
    // A change of mode need not change the result: going from Dark to System on a dark desktop
    // ends here.
    if (dark == m_dark)
        return;
    m_dark = dark;
    // Takes the colors as shown now, perhaps halfway through an earlier fade, so switching back
    // quickly does not make them jump.
    const QHash<QString, QColor> from = colors();
    const QHash<QString, QColor> to = colorsOf(dark);
    m_switch.stop();
    // Drops the previous fade's lambda; otherwise both would set colors at every step, each with
    // its own tables. The new one captures its tables by value because they are locals here.
    disconnect(&m_switch, nullptr, this, nullptr);
    connect(&m_switch, &QVariantAnimation::valueChanged, this,
        [this, from, to](const QVariant &value) { show(from, to, value.toReal()); });
    m_switch.start();
    emit darkChanged();
}

void AppTheme::show(const QHash<QString, QColor> &from, const QHash<QString, QColor> &to, qreal progress)
{
    QHash<QString, QColor> shown;
    // The last step takes the target color itself, so no rounding from the blend remains once the
    // fade ends.
    for (auto it = to.cbegin(); it != to.cend(); ++it)
        shown.insert(
            it.key(), progress >= 1.0 ? it.value() : mix(from.value(it.key()), it.value(), progress));
    setColors(std::move(shown));
}

} // namespace huelark
