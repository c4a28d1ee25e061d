pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Huelark.Services

// Renders the notice NoticeQueue shows near the bottom of the window: a
// floating, rounded bar that never takes room from the page, so nothing moves
// under the pointer. It sits above `keepClearOf`, the page's bottom row of
// controls, while that row is in view, so it covers none of them either. The
// queue keeps the time.
Item {
    id: root

    // The row the notice stays above; null for none.
    property Item keepClearOf: null

    // What the row scrolls in, if anything: scrolling moves the row too.
    readonly property Flickable rowScroller: {
        for (let item = root.keepClearOf ? root.keepClearOf.parent : null; item; item = item.parent) {
            const flickable = item as Flickable;
            if (flickable)
                return flickable;
        }
        return null;
    }

    // How far the row's top is above the window's bottom edge; nothing for a
    // row out of view, and never so much that the notice leaves the window.
    readonly property real rowClearance: {
        const row = root.keepClearOf;
        const area = root.parent;
        if (!row || !row.visible || !area || !NoticeQueue.showing)
            return 0;
        // Read so the placement follows a row that moves, grows or scrolls.
        const watched = row.y + row.height + area.height + NoticeQueue.text.length
            + (root.rowScroller ? root.rowScroller.contentY : 0);
        const top = row.mapToItem(area, 0, 0).y;
        if (watched < 0 || top >= area.height)
            return 0;
        return Math.max(0, Math.min(area.height - top, area.height - bar.height - 2 * Metrics.rowGap));
    }

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.bottomMargin: root.rowClearance
    height: bar.height + 12
    visible: NoticeQueue.showing
    z: 1000

    Rectangle {
        id: bar
        objectName: "noticeBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: Math.min(parent.width - 24, 600)
        height: Math.max(48, row.implicitHeight + 24)
        radius: 4
        color: Theme.inverseSurface
        Accessible.role: Accessible.AlertMessage
        Accessible.name: NoticeQueue.text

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
                Accessible.onPressAction: NoticeQueue.pressAction()
            }
            IconButton {
                objectName: "noticeDismiss"
                visible: NoticeQueue.persistent
                iconText: Icons.close
                iconColor: Theme.inverseOnSurface
                tip: qsTrId("noticeDismiss")
                onClicked: NoticeQueue.dismiss()
            }
        }
    }
}
