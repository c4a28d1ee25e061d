pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// First tab: type a HEX code, see its channels and a swatch. Every change of
// the field (text, cursor or selection) hands the whole text to the color
// service; the field keeps exactly what was typed.
Item {
    id: root
    signal createPaletteRequested(color seed)

    // False until the field holds the initial code, so that fill stays local.
    property bool listening: false

    function onHexChanged() {
        if (root.listening)
            ColorService.updateColorFromHex(hexField.text);
    }

    Component.onCompleted: {
        hexField.text = ColorService.hexCode;
        root.listening = true;
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Item { Layout.preferredHeight: 32 }

        OutlinedTextField {
            id: hexField
            objectName: "hexField"
            Layout.fillWidth: true
            label: qsTrId("enterHexValue")
            // One call per change of the field's value, however many of its
            // parts (text, cursor, selection) changed together.
            onTextChanged: Qt.callLater(root.onHexChanged)
            onCursorPositionChanged: Qt.callLater(root.onHexChanged)
            onSelectionStartChanged: Qt.callLater(root.onHexChanged)
            onSelectionEndChanged: Qt.callLater(root.onHexChanged)
        }

        Item { Layout.preferredHeight: 32 }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                // Static boxes: rebuilding them would drop focus and selection.
                model: [
                    { label: "R", hue: Theme.channelRed },
                    { label: "G", hue: Theme.channelGreen },
                    { label: "B", hue: Theme.channelBlue }
                ]
                OutlinedTextField {
                    required property var modelData
                    required property int index
                    objectName: "channel" + modelData.label
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: modelData.label
                    text: String([ColorService.red, ColorService.green, ColorService.blue][index])
                    readOnly: true
                    outlineColor: modelData.hue
                    focusedOutlineColor: modelData.hue
                    outlineWidth: 1.5
                    focusedOutlineWidth: 2.5
                }
            }
        }

        Item { Layout.preferredHeight: 32 }

        ColorPreviewCircle {
            Layout.alignment: Qt.AlignHCenter
            color: ColorService.color
            hexCode: ColorService.hexCode
            radius: 100
            showCopy: false
        }

        Item { Layout.fillHeight: true }

        ElevatedButton {
            objectName: "createPaletteButton"
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            iconText: Icons.palette
            text: qsTrId("createPaletteFromColor")
            onClicked: root.createPaletteRequested(ColorService.color)
        }
    }
}
