pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// The saved palettes, kept current while the store changes: oldest first by
// default, or newest first or by name (the choice is remembered), narrowed
// by the search under the title (a name, or a CSS color: nearest first) and to
// favourites. A row opens its palette, its star makes it a favourite; swiped
// away from the end edge (or Delete on the keyboard) it deletes it, with a
// notice that can bring it back. Import… in the title bar adds a palette
// read from a file; it is scrolled into view and highlighted, as a copy made
// on the detail page is.
Page {
    id: root
    objectName: "paletteHistoryPage"
    // Also the page's accessible name.
    title: qsTrId("myPalettes")

    // A row was chosen; openDetail() also pushes the detail screen.
    signal detailRequested(int key)

    // The palette just imported or copied, highlighted until the next one.
    property int highlightedKey: -1
    // Popups are not the page's children: tests reach the picker here.
    readonly property alias searchPicker: searchPicker

    PaletteHistoryModel {
        id: history
        objectName: "history"
        library: PaletteLibrary
        searchText: searchBar.text
        sortOrder: PaletteListSettings.sortOrder
    }

    Connections {
        target: LocaleProvider
        function onLocaleChanged() {
            history.retranslate();
        }
    }

    function openDetail(key: int) {
        root.detailRequested(key);
        root.StackView.view.push(detailPage, { paletteKey: key });
    }

    // Shows the palette under `key`, new in the list: the search and the
    // favourites filter make way for it if they hide it.
    function showNew(key: int) {
        if (history.rowOfKey(key) < 0) {
            searchBar.text = "";
            history.favouritesOnly = false;
        }
        const row = history.rowOfKey(key);
        if (row < 0)
            return;
        root.highlightedKey = key;
        list.currentIndex = row;
        list.positionViewAtIndex(row, ListView.Contain);
    }

    // Moves the keyboard focus to a row, kept in view.
    function focusRow(row: int) {
        if (list.count === 0)
            return;
        const target = Math.max(0, Math.min(list.count - 1, row));
        list.currentIndex = target;
        list.positionViewAtIndex(target, ListView.Contain);
        list.forceLayout();
        const item = list.itemAtIndex(target);
        if (item)
            item.forceActiveFocus(Qt.TabFocusReason);
    }

    // The keys a focused row takes beyond its own: moving through the list,
    // and typing into the search. Returns whether the key was taken.
    function rowKeyPressed(index: int, key: int, text: string, modifiers: int): bool {
        switch (key) {
        case Qt.Key_Home:
            root.focusRow(0);
            return true;
        case Qt.Key_End:
            root.focusRow(list.count - 1);
            return true;
        case Qt.Key_PageUp:
            root.focusRow(index - root.rowsPerPage);
            return true;
        case Qt.Key_PageDown:
            root.focusRow(index + root.rowsPerPage);
            return true;
        }
        if (!root.isTyping(text, modifiers))
            return false;
        searchBar.text += text;
        searchBar.focusAtEnd();
        return true;
    }

    // A key that writes a character, not one that acts (Delete, Escape and
    // Tab write control characters) or a shortcut.
    function isTyping(text: string, modifiers: int): bool {
        return text.trim().length > 0 && !/[\u0000-\u001f\u007f]/.test(text)
            && !(modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier));
    }

    // Whole rows in view, what PageUp and PageDown move by.
    readonly property int rowsPerPage: Math.max(1, Math.floor(list.height / root.rowHeight))
    readonly property int rowHeight: 72

    PaletteImporter {
        id: importer
        objectName: "importer"
        library: PaletteLibrary
        worker: WorkerExecutor
        onImported: key => root.showNew(key)
    }

    Component {
        id: detailPage
        PaletteDetailPage {
            id: detail
            // The copy takes the original's place on the stack.
            onDuplicated: key => {
                root.showNew(key);
                detail.StackView.view.replace(detail, detailPage, { paletteKey: key }, StackView.Immediate);
            }
        }
    }

    readonly property var sortTexts: [qsTrId("sortOldest"), qsTrId("sortNewest"), qsTrId("sortName")]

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
        bottomContent: Column {
            width: parent ? parent.width : 0
            topPadding: 4
            bottomPadding: 4
            spacing: 4

            SearchBar {
                id: searchBar
                objectName: "searchBar"
                x: (parent.width - width) / 2
                width: Math.min(parent.width - 2 * Metrics.pageMargin, root.columnWidth - 2 * Metrics.pageMargin)
                placeholderText: qsTrId("searchPalettes")
                field.Keys.onDownPressed: root.focusRow(0)
                trailingContent: IconButton {
                    objectName: "searchColorButton"
                    iconText: Icons.palette
                    iconColor: Theme.onSurfaceVariant
                    tip: qsTrId("searchByColor")
                    onClicked: {
                        searchPicker.color = history.searchesColor ? history.searchColor : Theme.primary;
                        searchPicker.open();
                    }
                }
            }

            Item {
                x: (parent.width - width) / 2
                width: searchBar.width
                height: Math.max(favouritesFilter.implicitHeight, sortChoice.implicitHeight)

                FilterChip {
                    id: favouritesFilter
                    objectName: "favouritesFilter"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("favouritesOnly")
                    checked: history.favouritesOnly
                    onToggled: history.favouritesOnly = favouritesFilter.checked
                }

                DropDown {
                    id: sortChoice
                    objectName: "sortChoice"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    model: root.sortTexts
                    shownIndex: PaletteListSettings.sortOrder
                    Accessible.name: qsTrId("sortPalettes")
                    onActivated: index => PaletteListSettings.sortOrder = index
                }
            }
        }
    }

    // The list's column, and the search above it: a readable width, centred.
    readonly property real columnWidth: Math.min(root.width, Metrics.contentMaxWidth + 2 * Metrics.pageMargin)

    ColorPickerDialog {
        id: searchPicker
        objectName: "searchPicker"
        parent: Overlay.overlay
        onColorPicked: picked => searchBar.text = ColorTools.upperHex(picked)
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
        text: history.unfiltered ? qsTrId("noPalettesYet") : qsTrId("noPalettesMatch")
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
        width: root.columnWidth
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
        required property bool flagged
        required property var colors
        readonly property string shownName: row.hasName ? row.name : qsTrId("unnamedPalette")
        readonly property string dateLine: qsTrId("createdOnDate").arg(row.createdOn)

        width: list.rowWidth
        implicitHeight: root.rowHeight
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
        Keys.onUpPressed: root.focusRow(row.index - 1)
        Keys.onDownPressed: root.focusRow(row.index + 1)
        Keys.onPressed: event => {
            event.accepted = root.rowKeyPressed(row.index, event.key, event.text, event.modifiers);
        }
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

            // Half the strip where the window is at its narrowest, so the
            // date still fits.
            PaletteStrip {
                objectName: "strip"
                colors: row.width < 400 ? row.colors.slice(0, 4) : row.colors
            }
            IconButton {
                objectName: "star"
                iconText: row.flagged ? Icons.star : Icons.starBorder
                iconColor: row.flagged ? Theme.primary : Theme.onSurfaceVariant
                tip: row.flagged ? qsTrId("removeFromFavourites") : qsTrId("addToFavourites")
                focusPolicy: Qt.NoFocus
                onClicked: history.toggleFlaggedAt(row.index)
            }
        }

        // Opaque, so the red shows only where the row has moved away; our own
        // state layer, as the style's ripple needs layer effects.
        background: Rectangle {
            objectName: "rowBackground"
            color: row.key === root.highlightedKey ? Theme.secondaryContainer : Theme.surface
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

    // A Material 3 filter chip: outlined, filled with a check when on.
    component FilterChip: AbstractButton {
        id: chip
        checkable: true
        focusPolicy: Qt.StrongFocus
        implicitHeight: Metrics.chipHeight
        implicitWidth: chip.implicitContentWidth + chip.leftPadding + chip.rightPadding
        leftPadding: Metrics.itemGap
        rightPadding: Metrics.itemGap
        Keys.onReturnPressed: chip.toggle()
        Keys.onEnterPressed: chip.toggle()
        contentItem: Row {
            spacing: 4
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.checked ? Icons.star : Icons.starBorder
                color: chip.checked ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                size: 18
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: chip.text
                color: chip.checked ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                font.pixelSize: Metrics.labelLargeSize
            }
        }
        background: Rectangle {
            radius: Metrics.chipRadius
            color: chip.checked ? Theme.secondaryContainer : "transparent"
            border.width: 1
            border.color: chip.checked ? Theme.secondary : Theme.outline
            StateLayer {
                control: chip
                radius: Metrics.chipRadius
                color: Theme.onSurfaceVariant
            }
            FocusRing {
                control: chip
                controlRadius: Metrics.chipRadius
            }
        }
    }
}
