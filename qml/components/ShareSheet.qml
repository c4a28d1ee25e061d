pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Our own share sheet, for desktops without a common one: the message, the
// file, and what the desktop offers to do with it; an action it cannot offer
// says why under its label. It opens while `sheet` is set (the share
// service's open sheet) and closes when the sheet is done; the user closing
// it (Close, Escape, a press outside) dismisses the share. Copying and saving
// a copy say so in a notice.
AppDialog {
    id: root
    property ShareSheetModel sheet

    objectName: "shareSheet"
    width: Math.min(400, parent ? parent.width - 2 * Metrics.pageMargin : 400)
    padding: 24
    topPadding: 0
    title: qsTrId("shareSheetTitle")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Why an action of the desktop's is not offered: still asking, or
    // `missing` once the desktop has answered without it; "" when it is offered.
    function missingReason(available: bool, missing: string): string {
        if (available || !root.sheet)
            return "";
        return root.sheet.desktopAnswered ? missing : qsTrId("shareAskingDesktop");
    }

    onSheetChanged: {
        if (root.sheet)
            root.open();
        else
            root.close();
    }
    onClosed: {
        if (root.sheet && !saveDialog.visible)
            root.sheet.dismiss();
    }

    // One action: an icon and a label over the whole width, and while it is
    // disabled for good, the reason under the label. Return and Enter press it
    // as Space does.
    component ActionRow: ItemDelegate {
        id: action
        property string iconText
        property string reason

        Layout.fillWidth: true
        leftPadding: 12
        rightPadding: 12
        enabled: root.sheet !== null && !root.sheet.working
        Accessible.onPressAction: action.clicked()
        Keys.onReturnPressed: action.clicked()
        Keys.onEnterPressed: action.clicked()

        contentItem: RowLayout {
            spacing: 16
            MaterialIcon {
                text: action.iconText
                color: action.enabled ? Theme.onSurfaceVariant : Theme.outline
            }
            Column {
                Layout.fillWidth: true
                Label {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: action.text
                    elide: Text.ElideRight
                    font.pixelSize: Metrics.bodyLargeSize
                    color: action.enabled ? Theme.onSurface : Theme.outline
                }
                Label {
                    objectName: "reason"
                    width: parent.width
                    visible: !action.enabled && action.reason !== ""
                    textFormat: Text.PlainText
                    text: action.reason
                    wrapMode: Text.Wrap
                    font.pixelSize: Metrics.bodySmallSize
                    color: Theme.onSurfaceVariant
                }
            }
        }
        background: Item {
            StateLayer {
                control: action
                radius: 12
                color: Theme.onSurface
            }
            FocusRing {
                control: action
                controlRadius: 12
                inside: true
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "message"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.sheet ? root.sheet.message : ""
            wrapMode: Text.Wrap
            font.pixelSize: Metrics.bodyMediumSize
            color: Theme.onSurfaceVariant
        }

        RowLayout {
            Layout.topMargin: Metrics.rowGap
            Layout.bottomMargin: Metrics.rowGap
            spacing: Metrics.itemGap
            MaterialIcon {
                text: Icons.pictureAsPdf
                color: Theme.primary
            }
            Label {
                objectName: "fileName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.sheet ? root.sheet.fileName : ""
                elide: Text.ElideMiddle
                font.pixelSize: Metrics.bodyMediumSize
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            BusyIndicator {
                objectName: "working"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                visible: root.sheet !== null && root.sheet.working
                running: visible
            }
        }

        ActionRow {
            objectName: "sendByEmail"
            iconText: Icons.email
            text: qsTrId("shareByEmail")
            enabled: root.sheet !== null && root.sheet.emailAvailable && !root.sheet.working
            reason: root.missingReason(root.sheet !== null && root.sheet.emailAvailable,
                                       qsTrId("shareNeedsDesktopSession"))
            focus: true
            onClicked: root.sheet.sendByEmail()
        }
        ActionRow {
            objectName: "openInViewer"
            iconText: Icons.openInNew
            text: qsTrId("shareOpenInViewer")
            onClicked: root.sheet.openInViewer()
        }
        ActionRow {
            objectName: "showInFolder"
            iconText: Icons.folderOpen
            text: qsTrId("shareShowInFolder")
            enabled: root.sheet !== null && root.sheet.fileManagerAvailable && !root.sheet.working
            reason: root.missingReason(root.sheet !== null && root.sheet.fileManagerAvailable,
                                       qsTrId("shareNeedsFileManager"))
            onClicked: root.sheet.showInFileManager()
        }
        ActionRow {
            objectName: "saveCopy"
            iconText: Icons.save
            text: qsTrId("shareSaveCopy")
            // The file dialog takes the sheet's place while it is up.
            onClicked: {
                saveDialog.selectedFile = files.resolve(saveDialog.currentFolder, root.sheet.copyName);
                saveDialog.open();
                root.close();
            }
        }
        ActionRow {
            objectName: "copyToClipboard"
            iconText: Icons.contentCopy
            text: qsTrId("shareCopyToClipboard")
            onClicked: {
                if (root.sheet.copyToClipboard())
                    NoticeQueue.show(qsTrId("shareCopiedToClipboard"));
            }
        }
    }

    actionsTopPadding: Metrics.itemGap
    actionsBottomPadding: Metrics.itemGap
    actions: TextButton {
        objectName: "close"
        text: qsTrId("close")
        onClicked: root.reject()
    }

    LocalFiles {
        id: files
    }

    FileChooserDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: qsTrId("saveCopyDialogTitle")
        saving: true
        nameFilters: ["PDF (*.pdf)"]
        acceptLabel: qsTrId("save")
        currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
        onAccepted: {
            if (root.sheet && root.sheet.saveCopy(saveDialog.selectedFile))
                NoticeQueue.show(qsTrId("shareCopySaved").arg(files.displayPath(saveDialog.selectedFile)));
        }
        onRejected: {
            if (root.sheet)
                root.open();
        }
    }
}
