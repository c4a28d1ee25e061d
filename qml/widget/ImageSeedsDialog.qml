pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// An image and its theme seeds: the image is read and its colors found on
// the worker executor while a bar shows the progress; choosing a seed
// reports it and closes the dialog.
AppDialog {
    id: root
    objectName: "imageSeedsDialog"

    signal seedChosen(color seed)

    // Opens the dialog on a file (from the file dialog or a drop).
    function openFile(file: url) {
        finder.open(file);
        root.open();
    }

    // The keyboard starts at the first seed, not at Cancel, once the seeds
    // are found; the ring shows once it moves.
    function focusFirstSeed() {
        const first = seedRepeater.itemAt(0);
        if (root.opened && first)
            first.forceActiveFocus();
    }
    onOpened: root.focusFirstSeed()

    title: qsTrId("imageSeedsTitle")
    width: Math.min(parent ? parent.width - 2 * Metrics.pageMargin : 400, 400)

    ImageSeedFinder {
        id: finder
        objectName: "finder"
        worker: WorkerExecutor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Metrics.itemGap

        Label {
            objectName: "fileName"
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            text: finder.fileName
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodyMediumSize
        }

        ImagePreview {
            objectName: "preview"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            finder: finder
        }

        ProgressBar {
            objectName: "progress"
            visible: finder.busy
            Layout.fillWidth: true
            from: 0
            to: 1
            value: finder.progress
            Accessible.name: qsTrId("findingSeeds").arg(Math.round(finder.progress * 100))
        }
        Label {
            objectName: "status"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: finder.busy ? qsTrId("findingSeeds").arg(Math.round(finder.progress * 100))
                : finder.error !== "" ? qsTrId("imageOpenFailed").arg(finder.error)
                : qsTrId("chooseImageSeed")
            color: finder.error !== "" && !finder.busy ? Theme.error : Theme.onSurface
            font.pixelSize: Metrics.bodyMediumSize
        }

        Row {
            objectName: "seedRow"
            visible: !finder.busy
            Layout.alignment: Qt.AlignHCenter
            spacing: Metrics.itemGap
            Repeater {
                id: seedRepeater
                model: finder.seeds
                onItemAdded: (index, item) => {
                    if (index === 0)
                        root.focusFirstSeed();
                }
                delegate: RoundSwatchButton {
                    id: seedButton
                    required property color modelData
                    required property int index
                    objectName: "seed" + seedButton.index
                    implicitWidth: 56
                    implicitHeight: 56
                    swatch: seedButton.modelData
                    code: ColorTools.upperHex(seedButton.modelData)
                    Accessible.name: qsTrId("useImageSeed").arg(seedButton.code)
                    onClicked: {
                        root.seedChosen(seedButton.modelData);
                        root.close();
                    }
                }
            }
        }
    }

    actions: TextButton {
        objectName: "cancelButton"
        text: qsTrId("cancel")
        onClicked: root.close()
    }
}
