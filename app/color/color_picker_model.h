#pragma once

#include "app/platform/screen_color_picker.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace huelark {

// The color picker dialog's state: the color it shows and the coordinates
// its thumbs stand at, the text of its "Hex" field, and a screen pick it
// asked for. The dialog renders these and hands every gesture to one of the
// pick calls; what the user changes is reported by colorPicked, once per
// change of the color.
//
// Colors are whole 8-bit channels: every color shown or reported is rounded
// so. The coordinates (hue in degrees 0 to 360, saturation, value and alpha
// 0 to 1) are kept apart from the color, so a grey keeps its hue and black
// its saturation, and the thumbs stay where the user put them instead of
// snapping to the rounded color.
class ColorPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Setting it moves the picker there without reporting it; setting the
    // color shown already keeps the coordinates, so a page may feed back
    // what it was told.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double hue READ hue NOTIFY coordinatesChanged)
    Q_PROPERTY(double saturation READ saturation NOTIFY coordinatesChanged)
    Q_PROPERTY(double value READ value NOTIFY coordinatesChanged)
    Q_PROPERTY(double alpha READ alpha NOTIFY coordinatesChanged)
    // What the "Hex" field shows: the color as "#RRGGBBAA", or while the user
    // types there, what the field keeps of it.
    Q_PROPERTY(QString hexText READ hexText NOTIFY hexTextChanged)
    // Where pickFromScreen() asks; none, no screen picks.
    Q_PROPERTY(huelark::ScreenColorPicker *screenPicker READ screenPicker WRITE setScreenPicker NOTIFY
            screenPickerChanged)
    // Whether the dialog is open: a screen pick's answer counts only while it
    // is, and closing forgets the pick asked for.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit ColorPickerModel(QObject *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    double alpha() const { return m_alpha; }
    QString hexText() const { return m_hexText; }
    ScreenColorPicker *screenPicker() const { return m_screenPicker; }
    void setScreenPicker(ScreenColorPicker *picker);
    bool active() const { return m_active; }
    void setActive(bool active);

    // Moves the picker to a color, coordinates and all, without reporting it:
    // where it starts each time it opens.
    Q_INVOKABLE void start(const QColor &color);

    // The gestures; each reports the color it gives unless that is the one
    // shown already. Values outside their ranges are the user's business:
    // the controls keep them in range.
    Q_INVOKABLE void pickSaturationValue(double saturation, double value);
    Q_INVOKABLE void pickHue(double hue);
    Q_INVOKABLE void pickAlpha(double alpha);

    // The "Hex" field's text as the user left it, and where the cursor was in
    // it: the field keeps only what the filter of pickerHexFilter keeps, and
    // a text that names a color picks it. Returns where the cursor goes in
    // the kept text, after the characters before it that survived.
    Q_INVOKABLE int editHex(const QString &text, int cursor);
    // The user left the field: it shows the current color again.
    Q_INVOKABLE void finishHexEdit();

    // Asks the screen picker for a color; its answer, if it comes while
    // active, is picked like any other.
    Q_INVOKABLE void pickFromScreen();

signals:
    void colorChanged();
    void coordinatesChanged();
    void hexTextChanged();
    void screenPickerChanged();
    void activeChanged();
    // The user changed the color to `color`.
    void colorPicked(const QColor &color);

private:
    void pick(double hue, double saturation, double value, double alpha);
    // A whole color chosen at once: a typed code, a screen pick.
    void pickWhole(const QColor &color);
    void takeCoordinates(const QColor &color);
    void setCoordinates(double hue, double saturation, double value, double alpha);
    // False when `color` is the one shown already.
    bool show(const QColor &color);
    void report(const QColor &color);
    void setHexText(const QString &text);
    void screenPicked(const QColor &color);

    QColor m_color = QColor::fromRgba(0xFF000000);
    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    double m_alpha = 1;
    QString m_hexText;
    bool m_editingHex = false;
    QPointer<ScreenColorPicker> m_screenPicker;
    bool m_active = false;
    bool m_awaitingScreenPick = false;
};

} // namespace huelark
