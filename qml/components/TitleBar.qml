import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// The title bar: a leading menu or back button, a centred title, optional
// trailing actions, and optionally a bar of tabs under it.
ToolBar {
    id: root
    property string title
    // Icons.menu or Icons.arrowBack; empty for none.
    property string leadingIcon
    property alias trailingContent: trailingRow.data
    property alias bottomContent: bottomSlot.data
    readonly property alias leadingButton: leadingButton
    signal leadingClicked()

    padding: 0
    background: Rectangle {
        color: Theme.titleBarBackground
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Metrics.titleBarHeight

            IconButton {
                id: leadingButton
                objectName: "leadingButton"
                visible: root.leadingIcon !== ""
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                iconText: root.leadingIcon
                iconColor: Theme.titleBarForeground
                tip: root.leadingIcon === Icons.menu ? qsTrId("openMenu") : qsTrId("navigateBack")
                onClicked: root.leadingClicked()
            }

            // Centred in the bar while it fits beside the buttons; a longer
            // title takes the room between them.
            Label {
                objectName: "titleText"
                readonly property real start: (leadingButton.visible ? leadingButton.x + leadingButton.width : 0) + 8
                readonly property real end: trailingRow.x - 8
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, end - start))
                x: Math.max(start, Math.min((parent.width - width) / 2, end - width))
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.title
                color: Theme.titleBarForeground
                font.pixelSize: Metrics.titleBarTitleSize
                font.weight: Font.DemiBold
            }

            Row {
                id: trailingRow
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            id: bottomSlot
            Layout.fillWidth: true
            Layout.preferredHeight: childrenRect.height
        }
    }
}
