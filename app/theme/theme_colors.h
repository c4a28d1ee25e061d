/*
 * Holds a table of colors keyed by name and shows it to QML as typed, read-only properties. The
 * list macro is expanded twice inside the class, once into property declarations and once into
 * getters, so a name added to the list gains both. Reading a property runs its getter, which looks
 * its own name up through color(); no color has a member of its own. Subclasses swap the whole
 * table with setColors, and one shared signal then tells bindings to read again. List names and
 * table keys must agree exactly, since the lookup is by string.
 */
#pragma once

#include <QColor>
#include <QHash>
#include <QObject>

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
    X(sheetCredit)

// X(onPrimary), for example, becomes Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY
// colorsChanged FINAL). There is no WRITE part, so QML cannot assign a color, and the NOTIFY
// signal is what lets bindings follow a change of table. FINAL marks the property as one that a
// derived type must not override.
#define HUELARK_THEME_COLOR_PROPERTY(name) Q_PROPERTY(QColor name READ name NOTIFY colorsChanged FINAL)
// The # operator turns the name into the lookup key, so X(onPrimary) gives a getter onPrimary()
// that returns color("onPrimary"). Property, getter and key therefore cannot drift apart. The
// compiler cannot see whether the table holds that key, though: a missing or differently cased one
// yields an invalid QColor at run time. QStringLiteral builds the string data at compile time, so
// a read costs a hash lookup but no allocation for the key.
#define HUELARK_THEME_COLOR_GETTER(name)                                                                     \
    QColor name() const                                                                                      \
    {                                                                                                        \
        return color(QStringLiteral(#name));                                                                 \
    }

namespace huelark {

// One set of the theme's colors, by name, as QML reads them. AppTheme is the
// one the screens follow; a fixed set serves what keeps one look whatever the
// theme (the shared sheet is white, so its rows take the light colors).
class ThemeColors : public QObject {
    Q_OBJECT
    HUELARK_THEME_COLORS(HUELARK_THEME_COLOR_PROPERTY)

public:
    // The hash is taken by value and moved into the member, so a caller passing a temporary hands
    // its table over, while one passing a named hash keeps its own. The names are not checked
    // here: whoever builds the table must supply an entry for each listed name. No signal is
    // emitted, as nothing can be connected to the object yet.
    explicit ThemeColors(QHash<QString, QColor> colors, QObject *parent = nullptr);

    // The color under a property's name; invalid for an unknown name.
    QColor color(const QString &name) const { return m_colors.value(name); }

    // Defines the inline getters that the READ parts of the properties refer to. An entry named
    // "colors" would not compile, because its getter would differ from the accessor below only in
    // its return type.
    HUELARK_THEME_COLORS(HUELARK_THEME_COLOR_GETTER)

signals:
    // One signal serves all the listed properties, so a new table makes QML re-evaluate bindings
    // on every color, including those whose value is the same in both tables. It carries no
    // arguments; receivers read the new values back through the getters.
    void colorsChanged();

protected:
    // Gives a subclass the current table without a copy. The reference is to the member itself, so
    // after setColors it shows the new contents, and iterators or element references taken from it
    // earlier must not be used any more.
    const QHash<QString, QColor> &colors() const { return m_colors; }
    // Replaces the table rather than merging into it: a name absent from the new hash reads as
    // invalid even if the old one had it. To change a single color, copy colors(), alter that
    // entry and pass the copy. The old and new tables are not compared, so passing an equal one
    // still emits colorsChanged.
    void setColors(QHash<QString, QColor> colors);

private:
    // Keys are property names, case included. A key outside the list is kept too and can be read
    // through color(), though no property shows it. After construction it changes only in
    // setColors, which keeps every change paired with its signal.
    QHash<QString, QColor> m_colors;
};

} // namespace huelark
