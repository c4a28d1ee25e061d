import QtQuick
import QtQuick.Controls
import Huelark.Services

// An icon button of the title bar. Return and Enter press it as Space does.
ToolButton {
    id: root
    property string iconText

    contentItem: MaterialIcon {
        text: root.iconText
        color: Theme.titleBarForeground
    }
    // Our own state layer: the style's ripple needs layer effects.
    background: Item {
        implicitWidth: Metrics.iconButtonSize
        implicitHeight: Metrics.iconButtonSize
        StateLayer {
            control: root
            radius: width / 2
            color: Theme.titleBarForeground
        }
        FocusRing {
            control: root
            controlRadius: width / 2
        }
    }
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
