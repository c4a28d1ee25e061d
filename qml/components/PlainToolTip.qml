import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Huelark.Services

// The tooltip that names a control: a Material 3 plain tooltip (inverse
// surface colors, body small text, 24 high, radius 4) under the control and
// above any dialog, in plain text of our own, since the style's label would
// read markup. It shows after a short delay while the control is hovered, or
// shows its keyboard focus ring while the keyboard is in use, so a keyboard
// user reads it too; once the mouse or the wheel is used the ring may stay
// but the tip goes (it would float where the control was scrolled from).
ToolTip {
    id: root
    required property T.Control control

    objectName: "tooltip"
    visible: root.text !== "" && (root.control.hovered || (root.control.visualFocus && InputModality.keyboard))
    delay: 500
    // Dialogs stay at 0, so a tooltip is never drawn under one.
    z: 1
    // Under the control: the title bar's buttons are at the window's top.
    x: Math.round((root.control.width - root.width) / 2)
    y: root.control.height + 4
    margins: 4
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    contentItem: Label {
        objectName: "tooltipLabel"
        textFormat: Text.PlainText
        text: root.text
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Metrics.bodySmallSize
        color: Theme.inverseOnSurface
    }
    background: Rectangle {
        objectName: "tooltipBackground"
        implicitHeight: 24
        color: Theme.inverseSurface
        radius: 4
    }
}
