import QtQuick
import QtQuick.Controls
import Huelark.Services

// A round button showing one icon, with our own state layer (the style's
// ripple needs layer effects) and focus ring; Return and Enter press it as
// Space does. A tooltip names it when `tip` is set.
ToolButton {
    id: root
    property string iconText
    property color iconColor: Theme.onSurface
    property string tip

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
    ToolTip.visible: root.tip !== "" && (root.hovered || root.visualFocus)
    ToolTip.delay: 500
    ToolTip.text: root.tip
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
