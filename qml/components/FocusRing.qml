import QtQuick
import QtQuick.Templates as T
import Huelark.Services

// The Material focus ring: an outline around a control that has keyboard
// focus (never for a mouse click). Drawn just outside the control, or just
// inside it where a neighbour or a clipping parent leaves no room.
Rectangle {
    id: root
    required property T.Control control
    // The corner radius of the control the ring follows.
    property real controlRadius: 0
    property bool inside: false

    readonly property real reach: root.inside ? 0 : Metrics.focusRingOffset + Metrics.focusRingWidth

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -root.reach
    radius: Math.max(0, root.controlRadius + root.reach)
    visible: root.control.visualFocus
    color: "transparent"
    border.width: Metrics.focusRingWidth
    border.color: Theme.secondary
}
