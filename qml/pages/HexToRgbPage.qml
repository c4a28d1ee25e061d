pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Huelark
import Huelark.Services

// First tab: type a HEX code, see its channels and a swatch. Every change of
// the field (text, cursor or selection) hands the whole text to the color
// service; the field keeps exactly what was typed.
ScrollablePage {
    id: root
    bottomControls: createButton
    signal createPaletteRequested(color seed)

    // False until the field holds the initial code, so that fill stays local.
    property bool listening: false

    // One call per change of the field's value, however many of its parts
    // (text, cursor, selection) changed together.
    function hexChanged() {
        // This qmllint takes Qt.callLater for a property that may not be a method.
        if (root.listening)
            Qt.callLater(root.handOverHex); // qmllint disable
    }

    function handOverHex() {
        ColorService.updateColorFromHex(hexField.text);
    }

    Component.onCompleted: {
        hexField.text = ColorService.hexCode;
        root.listening = true;
    }

    Item { Layout.preferredHeight: Metrics.sectionGap }

    OutlinedTextField {
        id: hexField
        objectName: "hexField"
        Layout.fillWidth: true
        label: qsTrId("enterHexValue")
        onTextChanged: root.hexChanged()
        onCursorPositionChanged: root.hexChanged()
        onSelectionStartChanged: root.hexChanged()
        onSelectionEndChanged: root.hexChanged()
    }

    Item { Layout.preferredHeight: Metrics.sectionGap }

    RowLayout {
        Layout.fillWidth: true
        spacing: Metrics.itemGap
        Repeater {
            // Static boxes: rebuilding them would drop focus and selection.
            model: [
                { label: "R", name: qsTrId("channelRed"), hue: Theme.channelRed },
                { label: "G", name: qsTrId("channelGreen"), hue: Theme.channelGreen },
                { label: "B", name: qsTrId("channelBlue"), hue: Theme.channelBlue }
            ]
            OutlinedTextField {
                required property var modelData
                required property int index
                objectName: "channel" + modelData.label
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: modelData.label
                Accessible.name: modelData.name
                text: String(ColorService.channels[index])
                readOnly: true
                outlineColor: modelData.hue
                focusedOutlineColor: modelData.hue
                outlineWidth: 1.5
                focusedOutlineWidth: 2.5
            }
        }
    }

    Item { Layout.preferredHeight: Metrics.sectionGap }

    ColorPreviewCircle {
        Layout.alignment: Qt.AlignHCenter
        color: ColorService.color
        hexCode: ColorService.hexCode
        radius: 100
        showCopy: false
    }

    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: Metrics.sectionGap
    }

    CreatePaletteButton {
        id: createButton
        onRequested: seed => root.createPaletteRequested(seed)
    }
}
