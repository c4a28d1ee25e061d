pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// One saved palette: its name in the title bar, its entries as rows (or its
// accessibility audit), and from the title bar renaming it, exporting it to
// a file and sharing it. The
// list builds only the rows in view; the sheet that a share captures exists
// only while sharing.
Page {
    id: root
    objectName: "paletteDetailPage"
    // Also the page's accessible name.
    title: record.hasName ? record.name : qsTrId("paletteDetail")

    required property int paletteKey
    // A copy of the palette was saved under `key`: the history opens it.
    signal duplicated(int key)
    // True while a share is under way: the progress dialog shows meanwhile.
    readonly property bool busy: sharer.busy

    // What the share message calls the palette, as the sheet's heading does.
    readonly property string displayName: record.hasName ? record.name : "Palette"
    readonly property string shareMessage: qsTrId("shareMessage") + " " + root.displayName + "!"

    PaletteRecord {
        id: record
        objectName: "record"
        library: PaletteLibrary
        paletteKey: root.paletteKey
        onDuplicated: key => root.duplicated(key)
    }

    // The accessibility view instead of the rows.
    property bool showAudit: false
    // In a narrow window the title bar keeps the view switch and Share, and
    // the other actions go into a menu, so that the name keeps its room.
    readonly property bool compactTitleBar: root.width < 420
    readonly property alias actionsMenu: actionsMenu

    PaletteAuditModel {
        id: paletteAudit
        objectName: "audit"
        entries: record.entries
        active: root.showAudit
    }

    function share() {
        if (sharer.busy)
            return;
        sharer.share(root.createSheet(), root.shareMessage, root.displayName);
    }

    PaletteSharer {
        id: sharer
        objectName: "sharer"
        services: SharingServices
        onBusyChanged: {
            if (!sharer.busy)
                root.dropSheet();
        }
    }

    LocalFiles {
        id: files
    }

    PaletteExporter {
        id: exporter
        objectName: "exporter"
        library: PaletteLibrary
        worker: WorkerExecutor
    }

    // The format first, then where the file goes.
    function exportPalette() {
        formatDialog.open();
    }

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        title: root.title
        leadingIcon: Icons.arrowBack
        onLeadingClicked: root.StackView.view.pop()
        trailingContent: [
            IconButton {
                objectName: "accessibilityButton"
                iconText: root.showAudit ? Icons.palette : Icons.accessibility
                iconColor: Theme.titleBarForeground
                tip: root.showAudit ? qsTrId("showColors") : qsTrId("accessibilityView")
                onClicked: root.showAudit = !root.showAudit
            },
            IconButton {
                objectName: "renameButton"
                visible: !root.compactTitleBar
                iconText: Icons.edit
                iconColor: Theme.titleBarForeground
                tip: qsTrId("renamePalette")
                onClicked: renameDialog.open()
            },
            IconButton {
                objectName: "exportButton"
                visible: !root.compactTitleBar
                iconText: Icons.fileDownload
                iconColor: Theme.titleBarForeground
                tip: qsTrId("exportPalette")
                onClicked: root.exportPalette()
            },
            IconButton {
                objectName: "duplicateButton"
                visible: !root.compactTitleBar
                iconText: Icons.contentCopy
                iconColor: Theme.titleBarForeground
                tip: qsTrId("duplicatePalette")
                onClicked: record.duplicate()
            },
            IconButton {
                objectName: "shareButton"
                iconText: Icons.share
                iconColor: Theme.titleBarForeground
                tip: qsTrId("shareSheetTitle")
                onClicked: root.share()
            },
            IconButton {
                id: moreButton
                objectName: "moreButton"
                visible: root.compactTitleBar
                iconText: Icons.moreVert
                iconColor: Theme.titleBarForeground
                tip: qsTrId("moreActions")
                onClicked: actionsMenu.open()
                Keys.onMenuPressed: actionsMenu.open()

                // Under the button, its right edge at the button's.
                ContextMenu {
                    id: actionsMenu
                    objectName: "actionsMenu"
                    x: moreButton.width - width
                    y: moreButton.height
                    onClosed: {
                        if (moreButton.visible && !renameDialog.visible && !formatDialog.visible)
                            moreButton.forceActiveFocus(Qt.PopupFocusReason);
                    }
                    ContextMenuItem {
                        objectName: "renameAction"
                        text: qsTrId("renamePalette")
                        onTriggered: renameDialog.open()
                    }
                    ContextMenuItem {
                        objectName: "exportAction"
                        text: qsTrId("exportPalette")
                        onTriggered: root.exportPalette()
                    }
                    ContextMenuItem {
                        objectName: "duplicateAction"
                        text: qsTrId("duplicatePalette")
                        onTriggered: record.duplicate()
                    }
                }
            }
        ]
    }

    // Beneath, only while sharing: the sheet at the window's width, laid
    // out a page at a time for the capture, never seen.
    property PaletteShareableWidget sheet: null

    Item {
        id: sheetHolder
    }

    Component {
        id: sheetComponent
        PaletteShareableWidget {
            objectName: "sheet"
            entries: record.entries
            title: record.name
            sheetWidth: root.Window.width
            maxPageHeight: sharer.maxPageHeight
        }
    }

    // A new sheet, which lays out its pages from the first.
    function createSheet(): PaletteShareableWidget {
        root.dropSheet();
        root.sheet = sheetComponent.createObject(sheetHolder) as PaletteShareableWidget;
        return root.sheet;
    }

    function dropSheet() {
        if (root.sheet)
            root.sheet.destroy();
        root.sheet = null;
    }

    // On top: the page's own list of the same rows.
    Rectangle {
        anchors.fill: parent
        color: Theme.surface

        PaletteEntryList {
            id: entryList
            objectName: "entryList"
            visible: !root.showAudit
            // A column of the readable width, centred in a wide window.
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Metrics.pageMargin
            x: Math.round((parent.width - width) / 2)
            width: Math.min(parent.width - 2 * Metrics.pageMargin, Metrics.contentMaxWidth)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            model: record.entries
            // The scroll bar beside the cards, not over them; hidden while
            // every row fits.
            delegate: PaletteEntryDelegates {
                endSpace: entryBar.visible ? entryBar.width : 0
            }
            ScrollBar.vertical: ScrollBar {
                id: entryBar
                objectName: "entryBar"
                visible: entryBar.size < 1
            }
        }

        PaletteAuditView {
            objectName: "auditView"
            visible: root.showAudit
            anchors.fill: parent
            audit: paletteAudit
        }
    }

    // An empty name, Cancel, a press outside or Escape change nothing; Enter
    // in the field does not close it.
    AppDialog {
        id: renameDialog
        objectName: "renameDialog"
        title: qsTrId("renamePalette")
        width: Math.min(parent.width - 2 * Metrics.sectionGap, 400)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 24
        topPadding: 0
        bottomPadding: 0

        onAboutToShow: {
            nameField.text = record.name;
            nameField.cursorPosition = nameField.length;
        }
        onOpened: nameField.forceActiveFocus()

        function save() {
            const name = nameField.text;
            renameDialog.close();
            if (name !== "")
                record.rename(name);
        }

        // The only child of the content item, so the dialog takes its height.
        TextField {
            id: nameField
            objectName: "nameField"
            anchors.left: parent.left
            anchors.right: parent.right
            placeholderText: qsTrId("enterName")
            Accessible.name: nameField.placeholderText
            color: Theme.onSurface
            placeholderTextColor: Theme.onSurfaceVariant
            selectByMouse: true
            font.pixelSize: Metrics.bodyLargeSize
            KeyNavigation.tab: cancelButton
        }

        actionsTopPadding: Metrics.itemGap
        actionsBottomPadding: 24
        actions: [
            TextButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: renameDialog.close()
                KeyNavigation.tab: saveButton
                KeyNavigation.backtab: nameField
            },
            ElevatedButton {
                id: saveButton
                objectName: "saveButton"
                leftPadding: 24
                rightPadding: 24
                text: qsTrId("save")
                onClicked: renameDialog.save()
                KeyNavigation.tab: nameField
                KeyNavigation.backtab: cancelButton
            }
        ]
    }

    // Follows `busy`; nothing the user does closes it.
    AppDialog {
        id: progressDialog
        objectName: "progressDialog"
        visible: root.busy
        closePolicy: Popup.NoAutoClose
        padding: 20

        contentItem: Row {
            spacing: 20
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                running: progressDialog.visible
            }
            Label {
                objectName: "progressText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTrId("creatingPdf")
                color: Theme.onSurface
                font.pixelSize: Metrics.bodyLargeSize
            }
        }
    }

    ExportFormatDialog {
        id: formatDialog
        exporter: exporter
        paletteName: root.displayName
        paletteKey: root.paletteKey
        onFormatChosen: format => {
            exportFileDialog.format = format;
            exportFileDialog.selectedFile = files.resolve(exportFileDialog.currentFolder,
                                                          exporter.suggestedFileName(root.displayName, format));
            exportFileDialog.open();
        }
    }

    FileChooserDialog {
        id: exportFileDialog
        objectName: "exportFileDialog"
        // The format chosen in the dialog before.
        property string format

        title: qsTrId("exportDialogTitle")
        saving: true
        nameFilters: [formatDialog.label(exportFileDialog.format) + " (*" + exporter.fileSuffix(exportFileDialog.format) + ")"]
        acceptLabel: qsTrId("save")
        currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
        onAccepted: exporter.exportPalette(root.paletteKey, root.displayName, exportFileDialog.format,
                                           exportFileDialog.selectedFile)
    }
}
