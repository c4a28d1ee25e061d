#pragma once

#include "core/scheme/tonal_spot_scheme.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QVariantAnimation>

// Every color QML reads from the Theme singleton: the scheme's roles under
// their camelCase names, then our component settings. One list, so each name
// is a typed property that qmllint checks.
#define HUELARK_THEME_COLORS(X)                                                                              \
    X(primary)                                                                                               \
    X(onPrimary)                                                                                             \
    X(primaryContainer)                                                                                      \
    X(onPrimaryContainer)                                                                                    \
    X(secondary)                                                                                             \
    X(onSecondary)                                                                                           \
    X(secondaryContainer)                                                                                    \
    X(onSecondaryContainer)                                                                                  \
    X(tertiary)                                                                                              \
    X(onTertiary)                                                                                            \
    X(tertiaryContainer)                                                                                     \
    X(onTertiaryContainer)                                                                                   \
    X(error)                                                                                                 \
    X(onError)                                                                                               \
    X(errorContainer)                                                                                        \
    X(onErrorContainer)                                                                                      \
    X(background)                                                                                            \
    X(onBackground)                                                                                          \
    X(surface)                                                                                               \
    X(onSurface)                                                                                             \
    X(surfaceVariant)                                                                                        \
    X(onSurfaceVariant)                                                                                      \
    X(outline)                                                                                               \
    X(outlineVariant)                                                                                        \
    X(shadow)                                                                                                \
    X(scrim)                                                                                                 \
    X(inverseSurface)                                                                                        \
    X(inverseOnSurface)                                                                                      \
    X(inversePrimary)                                                                                        \
    X(surfaceDim)                                                                                            \
    X(surfaceBright)                                                                                         \
    X(surfaceContainerLowest)                                                                                \
    X(surfaceContainerLow)                                                                                   \
    X(surfaceContainer)                                                                                      \
    X(surfaceContainerHigh)                                                                                  \
    X(surfaceContainerHighest)                                                                               \
    X(surfaceTint)                                                                                           \
    X(primaryFixed)                                                                                          \
    X(primaryFixedDim)                                                                                       \
    X(onPrimaryFixed)                                                                                        \
    X(onPrimaryFixedVariant)                                                                                 \
    X(secondaryFixed)                                                                                        \
    X(secondaryFixedDim)                                                                                     \
    X(onSecondaryFixed)                                                                                      \
    X(onSecondaryFixedVariant)                                                                               \
    X(tertiaryFixed)                                                                                         \
    X(tertiaryFixedDim)                                                                                      \
    X(onTertiaryFixed)                                                                                       \
    X(onTertiaryFixedVariant)                                                                                \
    X(titleBarBackground)                                                                                    \
    X(titleBarForeground)                                                                                    \
    X(cardBackground)                                                                                        \
    X(titleMedium)                                                                                           \
    X(bodySmall)                                                                                             \
    X(listIcon)                                                                                              \
    X(listText)                                                                                              \
    X(divider)                                                                                               \
    X(splashBackground)                                                                                      \
    X(splashShadow)                                                                                          \
    X(channelRed)                                                                                            \
    X(channelGreen)                                                                                          \
    X(channelBlue)                                                                                           \
    X(deleteSwipeBackground)                                                                                 \
    X(onDeleteSwipe)                                                                                         \
    X(black)                                                                                                 \
    X(white)                                                                                                 \
    X(sheetBackground)                                                                                       \
    X(sheetHeading)                                                                                          \
    X(sheetCredit)                                                                                           \
    X(sheetHeaderText)                                                                                       \
    X(sheetMessageText)

#define HUELARK_THEME_COLOR_PROPERTY(name) Q_PROPERTY(QColor name READ name NOTIFY colorsChanged)
#define HUELARK_THEME_COLOR_GETTER(name)                                                                     \
    QColor name() const                                                                                      \
    {                                                                                                        \
        return color(QStringLiteral(#name));                                                                 \
    }

namespace huelark {

class SystemColorScheme;
class ThemeProvider;

// The program's two themes, from seed 0xFF448AFF through the tonal-spot
// scheme, and the theme in effect: dark when ThemeProvider says dark, or says
// system and the desktop prefers dark. A switch cross-fades every color over
// 200 ms.
class AppTheme : public QObject {
    Q_OBJECT
    HUELARK_THEME_COLORS(HUELARK_THEME_COLOR_PROPERTY)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    static constexpr Argb seed = 0xFF448AFF;
    static constexpr int switchMilliseconds = 200;

    // Built on first use, then shared.
    static const Scheme &lightTheme();
    static const Scheme &darkTheme();

    // The colors of one theme, by the names of the properties.
    static QHash<QString, QColor> colorsOf(bool dark);

    // Both must outlive the theme.
    AppTheme(const ThemeProvider &provider, const SystemColorScheme &system, QObject *parent = nullptr);

    bool dark() const { return m_dark; }
    // The color shown now under a property's name; invalid for an unknown name.
    QColor color(const QString &name) const { return m_shown.value(name); }

    HUELARK_THEME_COLORS(HUELARK_THEME_COLOR_GETTER)

signals:
    void darkChanged();
    void colorsChanged();

private:
    bool wantsDark() const;
    void follow();
    void show(const QHash<QString, QColor> &from, const QHash<QString, QColor> &to, qreal progress);

    const ThemeProvider &m_provider;
    const SystemColorScheme &m_system;
    bool m_dark;
    QHash<QString, QColor> m_shown;
    QVariantAnimation m_switch;
};

} // namespace huelark
