pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Second tab: compose the working color from three channel sliders.
Flickable {
    id: root
    signal createPaletteRequested(color seed)

    contentHeight: content.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: root.width - 32
        spacing: 0

        ColorPreviewCircle {
            Layout.alignment: Qt.AlignHCenter
            color: ColorService.color
            hexCode: ColorService.hexCode
            radius: 60
            showCopy: true
        }

        Item { Layout.preferredHeight: 32 }

        Repeater {
            // Static rows: rebuilding them would drop a slider mid-drag.
            model: [
                { label: "R", hue: Theme.channelRed },
                { label: "G", hue: Theme.channelGreen },
                { label: "B", hue: Theme.channelBlue }
            ]
            RowLayout {
                id: sliderRow
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: sliderRow.index > 0 ? 16 : 0
                spacing: 0

                readonly property int channelValue: [ColorService.red, ColorService.green, ColorService.blue][sliderRow.index]

                // Writes this row's channel and keeps the other two as they
                // are at the moment of the move.
                function apply(value) {
                    const channels = [ColorService.red, ColorService.green, ColorService.blue];
                    channels[sliderRow.index] = value;
                    ColorService.updateColorFromRgb(channels[0], channels[1], channels[2]);
                }

                Label {
                    text: sliderRow.modelData.label
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    color: sliderRow.modelData.hue
                }
                Slider {
                    objectName: "slider" + sliderRow.modelData.label
                    Layout.fillWidth: true
                    from: 0
                    to: 255
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: sliderRow.channelValue
                    Material.accent: sliderRow.modelData.hue
                    // Emitted once per division reached by a drag, click or key.
                    onMoved: sliderRow.apply(Math.round(value))
                }
                Label {
                    objectName: "value" + sliderRow.modelData.label
                    Layout.preferredWidth: 60
                    horizontalAlignment: Text.AlignHCenter
                    text: String(Math.round(sliderRow.channelValue))
                    font.pixelSize: 16
                }
            }
        }

        Item { Layout.preferredHeight: 32 }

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
