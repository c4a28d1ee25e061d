import QtQuick
import QtQuick.Controls
import Huelark.Services

// A Material text button, as a dialog's actions are: the label in the primary
// color on our own state layer. Return and Enter press it as Space does.
Button {
    id: root

    flat: true
    leftPadding: 12
    rightPadding: 12
    font.capitalization: Font.MixedCase
    font.weight: Font.Medium
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: Label {
        text: root.text
        font: root.font
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        implicitWidth: 64
        implicitHeight: 40
        StateLayer {
            control: root
            radius: height / 2
            color: Theme.primary
        }
        FocusRing {
            control: root
            controlRadius: height / 2
        }
    }
}
