import QtQuick
import QtQuick.Controls
import Huelark.Services

// Material 3 outlined text field: the label sits inside until the field has
// focus or text, then floats on the outline.
TextField {
    id: root
    property string label
    property color outlineColor: Theme.outline
    property color focusedOutlineColor: Theme.primary
    property real outlineWidth: 1
    property real focusedOutlineWidth: 2
    // What shows behind the floating label: the surface the field sits on.
    property color surfaceColor: Theme.surface

    readonly property bool labelFloats: root.activeFocus || root.text.length > 0 || root.preeditText.length > 0

    implicitHeight: Metrics.fieldHeight
    leftPadding: Metrics.fieldPadding
    rightPadding: Metrics.fieldPadding
    topPadding: Metrics.fieldPadding
    bottomPadding: Metrics.fieldPadding
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Metrics.bodyLargeSize
    color: Theme.onSurface
    selectionColor: Theme.primary
    selectedTextColor: Theme.onPrimary
    selectByMouse: true
    placeholderText: ""
    Accessible.name: root.label

    background: Item {
        Rectangle {
            objectName: "outline"
            anchors.fill: parent
            radius: Metrics.fieldRadius
            color: "transparent"
            border.width: root.activeFocus ? root.focusedOutlineWidth : root.outlineWidth
            border.color: root.activeFocus ? root.focusedOutlineColor : root.outlineColor
        }
        Text {
            x: Metrics.fieldPadding
            y: root.labelFloats ? -height / 2 : (parent.height - height) / 2
            textFormat: Text.PlainText
            text: root.label
            font.pixelSize: root.labelFloats ? Metrics.bodySmallSize : Metrics.bodyLargeSize
            color: root.activeFocus ? root.focusedOutlineColor : Theme.onSurfaceVariant
            // Cuts the outline where the floating label sits on it.
            Rectangle {
                visible: root.labelFloats && root.label !== ""
                z: -1
                anchors.centerIn: parent
                width: (parent as Text).implicitWidth + 8
                height: (parent as Text).implicitHeight
                color: root.surfaceColor
            }
            Behavior on y {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
}
