import QtQuick
import QtQuick.Controls
import Huelark.Services

// A round swatch of one color that does something when pressed (from the
// mouse, or Return, Enter and Space), with a state layer in an ink that reads
// on it, the focus ring, and its code in a tooltip (PlainToolTip), as an icon
// button names itself.
AbstractButton {
    id: root
    required property color swatch
    // The color's code, shown in the tooltip.
    required property string code
    readonly property alias tooltip: tooltip

    focusPolicy: Qt.StrongFocus
    Accessible.name: root.code
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: width / 2
        color: root.swatch
        border.width: 1
        border.color: Theme.outlineVariant
        StateLayer {
            control: root
            radius: width / 2
            color: ColorTools.readableTextColor(root.swatch)
        }
        FocusRing {
            control: root
            controlRadius: width / 2
        }
    }
    PlainToolTip {
        id: tooltip
        control: root
        text: root.code
    }
}
