import QtQuick
import QtQuick.Templates as T

// The Material state layer over a button: a tint of its content color, light
// while hovered, stronger while pressed or focused from the keyboard.
Rectangle {
    id: root
    required property T.AbstractButton control

    anchors.fill: parent
    opacity: root.control.down ? 0.12 : root.control.visualFocus ? 0.10 : root.control.hovered ? 0.08 : 0
}
