pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Huelark.Services

// Shows the notice at the head of Notices' queue at the bottom of the window,
// floating (inset, rounded) or fixed (full width).
Item {
    id: root

    readonly property var notice: Notices.current
    readonly property bool floating: root.notice !== null && root.notice.floating

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: bar.height + (root.floating ? 12 : 0)
    visible: root.notice !== null
    z: 1000

    Timer {
        id: lifetime
        interval: root.notice ? root.notice.duration : 0
        running: root.notice !== null
        // A new notice restarts the clock even when it reuses the interval.
        onIntervalChanged: if (running) restart()
        onTriggered: Notices.dismiss(false)
    }
    onNoticeChanged: if (root.notice) lifetime.restart()

    Rectangle {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.floating ? 12 : 0
        width: root.floating ? Math.min(parent.width - 24, 600) : parent.width
        height: Math.max(48, row.implicitHeight + 24)
        radius: root.floating ? 4 : 0
        color: Theme.inverseSurface

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8

            Label {
                objectName: "noticeText"
                Layout.fillWidth: true
                text: root.notice ? root.notice.text : ""
                wrapMode: Text.Wrap
                color: Theme.inverseOnSurface
                font.pixelSize: 14
            }
            Button {
                objectName: "noticeAction"
                visible: root.notice !== null && root.notice.actionLabel !== ""
                flat: true
                text: root.notice ? root.notice.actionLabel : ""
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.inversePrimary
                onClicked: Notices.dismiss(true)
            }
        }
    }
}
