#pragma once

#include "scheme/tonal_spot_scheme.h"

#include <QColor>
#include <QQmlPropertyMap>
#include <QVariantAnimation>

namespace huelark {

// The program's two themes, from seed 0xFF448AFF through the tonal-spot
// scheme, and the colors QML reads: every scheme role under its camelCase
// name plus our component settings (titleBarBackground, cardBackground, ...).
// Switching `dark` cross-fades every color over 200 ms.
class AppTheme : public QQmlPropertyMap {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    static constexpr Argb seed = 0xFF448AFF;
    static constexpr int switchMilliseconds = 200;

    // Built on first use, then shared.
    static const Scheme &lightTheme();
    static const Scheme &darkTheme();

    // The colors of one theme, by the names QML reads.
    static QVariantMap colorsOf(bool dark);

    explicit AppTheme(QObject *parent = nullptr);

    bool dark() const { return m_dark; }
    void setDark(bool dark);

signals:
    void darkChanged();

private:
    void show(const QVariantMap &from, const QVariantMap &to, qreal progress);

    bool m_dark = false;
    QVariantMap m_shown;
    QVariantAnimation m_switch;
};

} // namespace huelark
