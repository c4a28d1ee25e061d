#pragma once

#include "app/theme/theme_colors.h"
#include "core/scheme/tonal_spot_scheme.h"

#include <QVariantAnimation>

namespace huelark {

class SystemColorScheme;
class ThemeProvider;

// The program's two themes, from seed 0xFF448AFF through the tonal-spot
// scheme, and the theme in effect: dark when ThemeProvider says dark, or says
// system and the desktop prefers dark. A switch cross-fades every color over
// 200 ms.
// The base is named in full for the QML type registrar.
class AppTheme : public huelark::ThemeColors {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    // Opaque, as 0xAARRGGBB: red 0x44, green 0x8A, blue 0xFF. Both schemes are computed from it,
    // and settings taken from a role, such as divider, follow along; the literals in colorsOf(),
    // such as channelRed, do not.
    static constexpr Argb seed = 0xFF448AFF;
    // Every fade takes this long, even one that reverses another halfway. Easing makes the
    // progress uneven: 50 ms in, a quarter of the time, InOutQuad gives 2 * 0.25 * 0.25 = 0.125,
    // and 100 ms in it gives 0.5.
    static constexpr int switchMilliseconds = 200;

    // Built on first use, then shared.
    static const Scheme &lightTheme();
    // Not built while only light tables are asked for. The dark table, in contrast, needs
    // lightTheme() as well, for the text on the shared sheet.
    static const Scheme &darkTheme();

    // The colors of one theme, by the names of the properties.
    static QHash<QString, QColor> colorsOf(bool dark);

    // Both must outlive the theme.
    AppTheme(const ThemeProvider &provider, const SystemColorScheme &system, QObject *parent = nullptr);

    bool dark() const { return m_dark; }

signals:
    void darkChanged();

private:
    // Dark mode wins outright, system mode asks the desktop, and any other mode means light. The
    // constructor calls this to initialise m_dark, so it must not read m_dark or the members after
    // it.
    bool wantsDark() const;
    void follow();
    // Writes the blend of two tables into m_shown, for a progress from 0 (from) to 1 (to). It
    // walks the names in to and expects from to hold the same ones, which is so because both stem
    // from colorsOf().
    void show(const QHash<QString, QColor> &from, const QHash<QString, QColor> &to, qreal progress);

    const ThemeProvider &m_provider;
    const SystemColorScheme &m_system;
    bool m_dark;
    // One animation, from 0.0 to 1.0, reused for every switch; follow() stops it and connects it
    // to the new pair of tables before each start.
    QVariantAnimation m_switch;
};

// The light theme's colors, whichever theme is in effect: for what is drawn
// on white in both (the shared sheet's rows).
class LightThemeColors : public huelark::ThemeColors {
    Q_OBJECT

public:
    explicit LightThemeColors(QObject *parent = nullptr)
        : ThemeColors(AppTheme::colorsOf(false), parent)
    { }
};

} // namespace huelark
