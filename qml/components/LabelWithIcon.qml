import QtQuick
import Huelark
import Huelark.Services

// An optional leading icon and a label side by side, centred in the space the
// control gives its content.
Item {
    id: root
    property string iconText
    property int iconSize: 18
    property color iconColor: root.color
    property string text
    property font font
    property color color
    // Lets tests find the visible content of the control that uses it.
    property alias contentName: row.objectName

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Metrics.itemGap
        MaterialIcon {
            visible: root.iconText !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.iconText
            size: root.iconSize
            color: root.iconColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font: root.font
            color: root.color
        }
    }
}
