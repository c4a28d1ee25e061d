pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Huelark
import Huelark.Services

// Our own dialog for choosing a file to open or a name to save under, in the
// program's look and language, over the dialogs' scrim. It lists the current
// folder (folders first; the up and home buttons and a folder's row move
// about), then, when saving, the file name, and the filter. Every opening
// starts afresh: the caller's folder and name, the first filter, nothing
// selected, the list at its top. Return accepts (on a folder's row it opens
// the folder); saving over a file that exists asks first. Accepted, it sets
// `selectedFile` and `currentFolder` and emits accepted().
AppDialog {
    id: root

    // Saving: a name is typed (and may be new); else an existing file is picked.
    property bool saving: false
    // "Label (*.a *.b)" each; the first is in effect at opening.
    property list<string> nameFilters
    // Where the list starts; when saving, the folder of `selectedFile` if set.
    property url currentFolder
    // The file chosen; when saving, set before opening to suggest a name.
    property url selectedFile
    property string acceptLabel
    property string rejectLabel: qsTrId("cancel")

    // The folder in view.
    property url folder
    property int filterIndex: 0
    // What accepting would choose now; empty while nothing is.
    readonly property url candidate: root.saving ? files.resolve(root.folder, nameField.text.trim())
                                                 : root.pickedFile

    property url pickedFile

    width: Math.min(parent ? parent.width - 2 * Metrics.pageMargin : 560, 560)
    height: Math.min(parent ? parent.height - 2 * Metrics.pageMargin : 640, 640)
    closePolicy: Popup.CloseOnEscape
    padding: 0
    topPadding: 0

    LocalFiles {
        id: files
    }

    onAboutToShow: {
        const suggested = root.saving && files.hasPath(root.selectedFile);
        root.folder = suggested ? files.parentFolder(root.selectedFile) : root.currentFolder;
        if (!files.isFolder(root.folder))
            root.folder = files.resolve(files.parentFolder(root.folder), "~/");
        nameField.text = suggested ? files.fileName(root.selectedFile) : "";
        root.pickedFile = "";
        root.filterIndex = 0;
        list.currentIndex = -1;
        list.positionViewAtBeginning();
    }
    onOpened: {
        if (root.saving) {
            // The name without its ending is selected, ready to be typed over.
            const dot = nameField.text.indexOf(".");
            nameField.select(0, dot > 0 ? dot : nameField.length);
            nameField.forceActiveFocus();
        } else {
            list.forceActiveFocus();
        }
    }

    // Goes into a folder, from its top, with nothing selected.
    function openFolder(folder: url) {
        root.folder = folder;
        root.pickedFile = "";
        list.currentIndex = -1;
        list.contentY = 0;
    }

    // Accepts the candidate, once a file it would replace may be replaced.
    function tryAccept() {
        const target = root.candidate;
        if (!files.hasPath(target))
            return;
        if (files.isFolder(target)) {
            root.openFolder(target);
            nameField.text = "";
            return;
        }
        if (root.saving && files.exists(target)) {
            replaceQuestion.target = target;
            replaceQuestion.open();
            return;
        }
        root.finish(target);
    }

    function finish(target: url) {
        root.selectedFile = target;
        root.currentFolder = files.parentFolder(target);
        root.accept();
    }

    header: Item {
        implicitHeight: headerColumn.implicitHeight + Metrics.itemGap
        ColumnLayout {
            id: headerColumn
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            Label {
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 24
                textFormat: Text.PlainText
                text: root.title
                elide: Text.ElideRight
                font.pixelSize: Metrics.headlineSmallSize
                color: Theme.onSurface
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 24
                Layout.topMargin: Metrics.itemGap
                spacing: 0
                IconButton {
                    objectName: "upButton"
                    iconText: Icons.arrowUpward
                    tip: qsTrId("fileDialogUp")
                    enabled: !files.samePath(files.parentFolder(root.folder), root.folder)
                    onClicked: root.openFolder(files.parentFolder(root.folder))
                }
                IconButton {
                    objectName: "homeButton"
                    iconText: Icons.home
                    tip: qsTrId("fileDialogHome")
                    onClicked: root.openFolder(files.resolve(root.folder, "~/."))
                }
                Label {
                    objectName: "folderPath"
                    Layout.fillWidth: true
                    Layout.leftMargin: Metrics.itemGap
                    textFormat: Text.PlainText
                    text: files.displayPath(root.folder)
                    elide: Text.ElideMiddle
                    font.pixelSize: Metrics.bodyMediumSize
                    color: Theme.onSurfaceVariant
                }
            }
        }
    }

    // The only child of the content item.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // Return accepts from anywhere the key is not taken.
        Keys.onReturnPressed: root.tryAccept()
        Keys.onEnterPressed: root.tryAccept()

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.outlineVariant
        }

        ListView {
            id: list
            objectName: "fileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            activeFocusOnTab: true
            currentIndex: -1
            model: FolderListModel {
                id: folderModel
                objectName: "folderModel"
                folder: root.folder
                nameFilters: files.globsOf(root.nameFilters[root.filterIndex] ?? "")
                showDirsFirst: true
                showDotAndDotDot: false
                sortCaseSensitive: false
            }
            ScrollBar.vertical: ScrollBar {}
            delegate: EntryRow {}
            // The row the keys reach has the focus, and from the keyboard the
            // ring; coming into the list starts at its first row.
            onCurrentItemChanged: {
                if (list.activeFocus && list.currentItem)
                    KeyboardFocus.give(list.currentItem);
            }
            onActiveFocusChanged: {
                if (list.activeFocus && list.currentIndex < 0 && list.count > 0)
                    list.currentIndex = 0;
            }

            Label {
                objectName: "emptyFolder"
                anchors.centerIn: parent
                visible: list.count === 0 && folderModel.status === FolderListModel.Ready
                textFormat: Text.PlainText
                text: qsTrId("fileDialogEmptyFolder")
                font.pixelSize: Metrics.bodyMediumSize
                color: Theme.onSurfaceVariant
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.outlineVariant
        }

        // Labels and fields in two columns, the labels as wide as the longest;
        // each label over its field where a filter's name would be cut short
        // beside it.
        GridLayout {
            objectName: "fieldGrid"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: Metrics.itemGap
            columns: Math.max(root.saving ? fileNameLabel.implicitWidth : 0, filterLabel.implicitWidth)
                + columnSpacing + filterBox.implicitWidth <= width ? 2 : 1
            columnSpacing: Metrics.rowGap
            rowSpacing: 0

            Label {
                id: fileNameLabel
                objectName: "fileNameLabel"
                visible: root.saving
                textFormat: Text.PlainText
                text: qsTrId("fileDialogFileName")
                font.pixelSize: Metrics.bodyLargeSize
                color: Theme.onSurface
            }
            TextField {
                id: nameField
                objectName: "fileNameField"
                visible: root.saving
                Layout.fillWidth: true
                selectByMouse: true
                color: Theme.onSurface
                font.pixelSize: Metrics.bodyLargeSize
                Keys.onReturnPressed: root.tryAccept()
                Keys.onEnterPressed: root.tryAccept()
            }
            Label {
                id: filterLabel
                objectName: "filterLabel"
                textFormat: Text.PlainText
                text: qsTrId("fileDialogFilter")
                font.pixelSize: Metrics.bodyLargeSize
                color: Theme.onSurface
            }
            DropDown {
                id: filterBox
                objectName: "filterBox"
                Layout.fillWidth: true
                // The labels only: the globs would not fit beside them.
                model: files.labelsOf(root.nameFilters)
                shownIndex: root.filterIndex
                enabled: root.nameFilters.length > 1
                onActivated: index => root.filterIndex = index
            }
        }
    }

    actions: [
        TextButton {
            objectName: "rejectButton"
            text: root.rejectLabel
            onClicked: root.reject()
        },
        TextButton {
            objectName: "acceptButton"
            text: root.acceptLabel
            enabled: files.hasPath(root.candidate)
            onClicked: root.tryAccept()
        }
    ]

    // One entry of the folder: a folder opens on a click, a file is selected
    // (its name goes into the name field) and accepted by a double click or
    // Return.
    component EntryRow: AbstractButton {
        id: row
        required property int index
        required property string fileName
        required property url fileUrl
        required property bool fileIsDir
        readonly property bool selected: !row.fileIsDir && files.samePath(root.candidate, row.fileUrl)

        objectName: "entry_" + row.fileName
        width: ListView.view.width
        implicitHeight: 48
        leftPadding: 24
        rightPadding: 24
        focusPolicy: Qt.TabFocus
        Accessible.name: row.fileIsDir ? qsTrId("fileDialogFolderName").arg(row.fileName) : row.fileName
        Accessible.onPressAction: row.choose()

        function choose() {
            if (row.fileIsDir) {
                root.openFolder(row.fileUrl);
            } else if (root.saving) {
                nameField.text = row.fileName;
            } else {
                root.pickedFile = row.fileUrl;
            }
            list.currentIndex = row.fileIsDir ? -1 : row.index;
        }

        onClicked: row.choose()
        onDoubleClicked: {
            if (!row.fileIsDir)
                root.tryAccept();
        }
        Keys.onReturnPressed: {
            row.choose();
            if (!row.fileIsDir)
                root.tryAccept();
        }
        Keys.onEnterPressed: row.Keys.returnPressed(null)
        Keys.onSpacePressed: row.choose()
        onActiveFocusChanged: {
            if (row.activeFocus)
                row.ListView.view.positionViewAtIndex(row.index, ListView.Contain);
        }

        contentItem: RowLayout {
            spacing: Metrics.rowGap
            MaterialIcon {
                text: row.fileIsDir ? Icons.folder : Icons.insertDriveFile
                color: row.selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: row.fileName
                elide: Text.ElideMiddle
                font.pixelSize: Metrics.bodyLargeSize
                color: row.selected ? Theme.onSecondaryContainer : Theme.onSurface
            }
        }
        background: Rectangle {
            color: row.selected ? Theme.secondaryContainer : "transparent"
            StateLayer {
                control: row
                color: Theme.onSurface
            }
            FocusRing {
                control: row
                inside: true
            }
        }
    }

    // Asked before a file is saved over.
    AppDialog {
        id: replaceQuestion
        objectName: "replaceQuestion"
        property url target

        title: qsTrId("replaceFileTitle").arg(files.fileName(replaceQuestion.target))
        width: Math.min(root.width, 400)
        closePolicy: Popup.CloseOnEscape
        padding: 24
        topPadding: 0
        bottomPadding: 0
        onOpened: keepButton.forceActiveFocus(Qt.TabFocusReason)

        Label {
            objectName: "replaceText"
            anchors.left: parent.left
            anchors.right: parent.right
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTrId("replaceFileText").arg(files.displayPath(files.parentFolder(replaceQuestion.target)))
            font.pixelSize: Metrics.bodyMediumSize
            color: Theme.onSurfaceVariant
        }

        actionsTopPadding: 24
        actionsBottomPadding: 24
        actions: [
            TextButton {
                id: keepButton
                objectName: "keepButton"
                text: qsTrId("cancel")
                onClicked: replaceQuestion.close()
            },
            TextButton {
                objectName: "replaceButton"
                text: qsTrId("replaceFileAction")
                onClicked: {
                    replaceQuestion.close();
                    root.finish(replaceQuestion.target);
                }
            }
        ]
    }
}
