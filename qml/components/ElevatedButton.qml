import QtQuick
import QtQuick.Controls
import Huelark.Services

// Material 3 raised button: corner radius 12, 16 px above and below the
// label and none at the sides, an optional leading icon.
Button {
    id: root
    property string iconText
    property real labelSize: 14

    topPadding: 16
    bottomPadding: 16
    leftPadding: 0
    rightPadding: 0
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    font.capitalization: Font.MixedCase
    font.pixelSize: root.labelSize
    font.weight: Font.Medium

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon {
                visible: root.iconText !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.iconText
                size: 18
                color: label.color
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root.enabled ? Theme.primary : Theme.onSurfaceVariant
            }
        }
    }

    background: Item {
        implicitHeight: 40
        ElevationShadow {
            elevation: root.down ? 2 : 1
            radius: 12
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.surfaceContainerLow
        }
        // State layer: hover and press tint in the label color.
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.primary
            opacity: root.down ? 0.12 : root.hovered ? 0.08 : 0
        }
    }
}
