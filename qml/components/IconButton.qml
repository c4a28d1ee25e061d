import QtQuick
import QtQuick.Controls
import Huelark.Services

// A round button showing one icon, with our own state layer (the style's
// ripple needs layer effects) and focus ring; Return and Enter press it as
// Space does. A tooltip names it when `tip` is set: a plain-text one of our
// own, since the style's label would read markup: a Material 3 plain
// tooltip (inverse surface colors, body small text, 24 high, radius 4)
// under the button, above any dialog. The tip is also its accessible name.
ToolButton {
    id: root
    property string iconText
    property color iconColor: Theme.onSurface
    property string tip
    readonly property alias tooltip: tooltip

    Accessible.name: root.tip

    contentItem: MaterialIcon {
        text: root.iconText
        color: root.iconColor
        opacity: root.enabled ? 1 : 0.38
    }
    background: Item {
        implicitWidth: Metrics.iconButtonSize
        implicitHeight: Metrics.iconButtonSize
        StateLayer {
            control: root
            radius: width / 2
            color: root.iconColor
        }
        FocusRing {
            control: root
            controlRadius: width / 2
        }
    }
    ToolTip {
        id: tooltip
        objectName: "tooltip"
        visible: root.tip !== "" && (root.hovered || root.visualFocus)
        delay: 500
        text: root.tip
        // Dialogs stay at 0, so a tooltip is never drawn under one.
        z: 1
        // Under the button: the title bar's buttons are at the window's top.
        x: Math.round((root.width - tooltip.width) / 2)
        y: root.height + 4
        margins: 4
        leftPadding: 8
        rightPadding: 8
        topPadding: 4
        bottomPadding: 4
        contentItem: Label {
            objectName: "tooltipLabel"
            textFormat: Text.PlainText
            text: tooltip.text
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
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
