pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Huelark.Services

// Renders the notice NoticeQueue shows at the bottom of the window, floating
// (inset, rounded) or fixed (full width). The queue keeps the time.
Item {
    id: root

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: bar.height + (NoticeQueue.floating ? 12 : 0)
    visible: NoticeQueue.showing
    z: 1000

    // The room a fixed notice takes at the bottom of the window; a floating
    // one is short and passes over the page.
    readonly property real reservedHeight: NoticeQueue.showing && !NoticeQueue.floating ? root.height : 0

    Rectangle {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: NoticeQueue.floating ? 12 : 0
        width: NoticeQueue.floating ? Math.min(parent.width - 24, 600) : parent.width
        height: Math.max(48, row.implicitHeight + 24)
        radius: NoticeQueue.floating ? 4 : 0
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
                textFormat: Text.PlainText
                text: NoticeQueue.text
                wrapMode: Text.Wrap
                color: Theme.inverseOnSurface
                font.pixelSize: Metrics.bodyMediumSize
            }
            Button {
                id: action
                objectName: "noticeAction"
                visible: NoticeQueue.actionLabel !== ""
                flat: true
                text: NoticeQueue.actionLabel
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.inversePrimary
                // The style's own label would take markup in the text.
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: action.text
                    font: action.font
                    color: Theme.inversePrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onClicked: NoticeQueue.pressAction()
            }
            IconButton {
                objectName: "noticeDismiss"
                visible: NoticeQueue.persistent
                iconText: Icons.close
                iconColor: Theme.inverseOnSurface
                tip: qsTrId("noticeDismiss")
                Accessible.name: tip
                onClicked: NoticeQueue.dismiss()
            }
        }
    }
}
