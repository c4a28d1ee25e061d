import QtQuick
import QtQuick.Controls
import Huelark.Services

// A round button showing one icon, with our own state layer (the style's
// ripple needs layer effects) and focus ring; Return and Enter press it as
// Space does. A tooltip (PlainToolTip) names it when `tip` is set; the tip
// is also its accessible name.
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
    PlainToolTip {
        id: tooltip
        control: root
        text: root.tip
    }
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
