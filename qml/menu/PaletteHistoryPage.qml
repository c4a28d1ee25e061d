pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// The saved palettes, oldest first, kept current while the store changes.
// A row opens its palette; swiped away from the end edge (or Delete on the
// keyboard) it deletes it, with a notice that can bring it back. Import…
// in the title bar adds a palette read from a file.
Page {
    id: root
    objectName: "paletteHistoryPage"
    // Also the page's accessible name.
    title: qsTrId("myPalettes")

    // A row was chosen; openDetail() also pushes the detail screen.
    signal detailRequested(int key)

    PaletteHistoryModel {
        id: history
        objectName: "history"
        library: PaletteLibrary
    }

    function openDetail(key: int) {
        root.detailRequested(key);
        root.StackView.view.push(detailPage, { paletteKey: key });
    }

    PaletteImporter {
        id: importer
        objectName: "importer"
        library: PaletteLibrary
        worker: WorkerExecutor
    }

    Component {
        id: detailPage
        PaletteDetailPage {}
    }

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        title: root.title
        leadingIcon: Icons.arrowBack
        onLeadingClicked: root.StackView.view.pop()
        trailingContent: IconButton {
            objectName: "importButton"
            iconText: Icons.fileUpload
            iconColor: Theme.titleBarForeground
            tip: qsTrId("importPalette")
            onClicked: importFileDialog.open()
        }
    }

    FileChooserDialog {
        id: importFileDialog
        objectName: "importFileDialog"
        title: qsTrId("importDialogTitle")
        nameFilters: [qsTrId("importFilterPalettes") + " (*.gpl *.ase *.json *.css *.scss *.txt)",
            qsTrId("importFilterAll") + " (*)"]
        acceptLabel: qsTrId("importAction")
        currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
        onAccepted: importer.importFile(importFileDialog.selectedFile)
    }

    Label {
        objectName: "emptyText"
        visible: history.count === 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Metrics.pageMargin, Metrics.contentMaxWidth)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTrId("noPalettesYet")
        color: Theme.onSurfaceVariant
        font.pixelSize: Metrics.bodyLargeSize
    }

    ListView {
        id: list
        objectName: "paletteList"
        visible: history.count > 0
        // A column of the readable width (the rows keep the margin inside),
        // centred in a wide window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 8
        x: Math.round((parent.width - width) / 2)
        width: Math.min(parent.width, Metrics.contentMaxWidth + 2 * Metrics.pageMargin)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        model: history
        delegate: HistoryRow {}
        // Beside the rows, not over them: a press at a row's end edge starts
        // a swipe. Hidden while every row fits.
        readonly property real rowWidth: list.width - (bar.visible ? bar.width : 0)
        ScrollBar.vertical: ScrollBar {
            id: bar
            visible: bar.size < 1
        }
    }

    // One saved palette: its preview circle, name and creation date.
    component HistoryRow: SwipeDelegate {
        id: row
        required property int index
        required property int key
        required property string name
        required property bool hasName
        required property color previewColor
        required property string createdOn
        readonly property string shownName: row.hasName ? row.name : qsTrId("unnamedPalette")
        readonly property string dateLine: qsTrId("createdOnDate").arg(row.createdOn)

        width: list.rowWidth
        implicitHeight: 72
        leftPadding: Metrics.pageMargin
        rightPadding: Metrics.pageMargin
        focusPolicy: Qt.StrongFocus
        Accessible.name: row.shownName + ", " + row.dateLine

        // Only from the end edge towards the start: the bin is on the end side.
        swipe.right: row.mirrored ? null : binArea
        swipe.left: row.mirrored ? binArea : null
        swipe.onCompleted: history.deleteAt(row.index)

        onClicked: root.openDetail(row.key)
        Accessible.onPressAction: row.clicked()
        Keys.onReturnPressed: row.clicked()
        Keys.onEnterPressed: row.clicked()
        Keys.onDeletePressed: history.deleteAt(row.index)
        onActiveFocusChanged: {
            if (row.activeFocus)
                row.ListView.view.positionViewAtIndex(row.index, ListView.Contain);
        }

        Component {
            id: binArea
            Rectangle {
                objectName: "binArea"
                width: row.width
                height: row.height
                color: Theme.deleteSwipeBackground
                MaterialIcon {
                    objectName: "bin"
                    anchors.verticalCenter: parent.verticalCenter
                    // On the end side; anchors follow a mirrored layout.
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    text: Icons.deleteBin
                    color: Theme.onDeleteSwipe
                }
            }
        }

        contentItem: SwatchRowContent {
            swatch: row.previewColor
            title: row.shownName
            subtitle: row.dateLine
        }

        // Opaque, so the red shows only where the row has moved away; our own
        // state layer, as the style's ripple needs layer effects.
        background: Rectangle {
            color: Theme.surface
            StateLayer {
                control: row
                color: Theme.onSurface
                // A row on the move is being swiped, not pressed.
                visible: row.swipe.position === 0
            }
            FocusRing {
                control: row
                inside: true
            }
        }
    }
}
