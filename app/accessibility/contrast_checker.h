#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace huelark {

// The contrast page's state: a text and a background color, both measures
// of the pair (WCAG 2 ratio and APCA Lc, on the text as seen over the
// background), the nearest passing text and background for the chosen
// target, and the pair as each color-vision deficiency sees it. Every change
// is measured again at once, so the page follows a picker drag.
class ContrastChecker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // May be translucent.
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY colorsChanged FINAL)
    // Always opaque: a translucent color given here loses its alpha.
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(Target target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    // The opaque text a reader sees: textColor over backgroundColor.
    Q_PROPERTY(QColor seenTextColor READ seenTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(double wcagRatio READ wcagRatio NOTIFY colorsChanged FINAL)
    Q_PROPERTY(double apcaLc READ apcaLc NOTIFY colorsChanged FINAL)
    Q_PROPERTY(ApcaBand apcaBand READ apcaBand NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool passesTarget READ passesTarget NOTIFY resultsChanged FINAL)
    // The nearest passing colors for the target; invalid when no tone passes.
    Q_PROPERTY(QColor fixText READ fixText NOTIFY resultsChanged FINAL)
    Q_PROPERTY(QColor fixBackground READ fixBackground NOTIFY resultsChanged FINAL)
    Q_PROPERTY(bool hasFixText READ hasFixText NOTIFY resultsChanged FINAL)
    Q_PROPERTY(bool hasFixBackground READ hasFixBackground NOTIFY resultsChanged FINAL)

public:
    // In the order of the core's targets.
    enum Target { Aa, Aaa, Large, Ui, Lc45, Lc60, Lc75, Lc90 };
    Q_ENUM(Target)
    // The highest APCA use the absolute Lc reaches.
    enum ApcaBand { NotUsable, NonText, SpotText, LargeText, OtherText, BodyText, PreferredBodyText };
    Q_ENUM(ApcaBand)
    // In the order of the core's deficiencies.
    enum Deficiency { Protan, Deutan, Tritan, Achroma };
    Q_ENUM(Deficiency)

    static constexpr QRgb defaultText = 0xFFF44336;
    static constexpr QRgb defaultBackground = 0xFFFFFFFF;

    explicit ContrastChecker(QObject *parent = nullptr);

    QColor textColor() const { return m_text; }
    // An invalid color changes nothing.
    void setTextColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    Target target() const { return m_target; }
    void setTarget(Target target);
    QColor seenTextColor() const { return m_seenText; }
    double wcagRatio() const { return m_wcagRatio; }
    double apcaLc() const { return m_apcaLc; }
    ApcaBand apcaBand() const;
    bool passesTarget() const;
    QColor fixText() const { return m_fixText; }
    QColor fixBackground() const { return m_fixBackground; }
    bool hasFixText() const { return m_fixText.isValid(); }
    bool hasFixBackground() const { return m_fixBackground.isValid(); }

    // Text and background change places; the new background drops the alpha.
    Q_INVOKABLE void swap();
    // Each takes its fix, when there is one.
    Q_INVOKABLE void applyFixText();
    Q_INVOKABLE void applyFixBackground();

    // Whether measures reach target (QML reaches it as ColorTools.reaches).
    static bool reaches(Target target, double wcagRatio, double apcaLc);
    // color as seen with deficiency at severity 0..1 (clamped), opaque (QML:
    // ColorTools.simulated).
    static QColor simulated(const QColor &color, Deficiency deficiency, double severity);

signals:
    void colorsChanged();
    void targetChanged();
    void resultsChanged();

private:
    void measure();
    void findFixes();

    QColor m_text = QColor::fromRgba(defaultText);
    QColor m_background = QColor::fromRgba(defaultBackground);
    Target m_target = Aa;
    QColor m_seenText;
    double m_wcagRatio = 1.0;
    double m_apcaLc = 0.0;
    QColor m_fixText;
    QColor m_fixBackground;
};

} // namespace huelark
