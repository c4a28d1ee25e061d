import QtQuick
import QtQuick.Controls
import Huelark.Services

// A round button showing one icon, with our own state layer (the style's
// ripple needs layer effects) and focus ring; Return and Enter press it as
// Space does. A tooltip names it when `tip` is set: a plain-text one of our
// own, since the style's label would read markup, in the inverse surface
// colors of a Material plain tooltip. The tip is also its accessible name.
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
        contentItem: Label {
            textFormat: Text.PlainText
            text: tooltip.text
            font: tooltip.font
            color: Theme.inverseOnSurface
        }
        background: Rectangle {
            color: Theme.inverseSurface
            radius: 4
        }
    }
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
