pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Second tab: compose the working color from three channel sliders.
ScrollablePage {
    id: root
    signal createPaletteRequested(color seed)

    ColorPreviewCircle {
        Layout.alignment: Qt.AlignHCenter
        color: ColorService.color
        hexCode: ColorService.hexCode
        radius: 60
        showCopy: true
    }

    Item { Layout.preferredHeight: Metrics.sectionGap }

    Repeater {
        // Static rows: rebuilding them would drop a slider mid-drag.
        model: [
            { label: "R", name: qsTrId("channelRed"), hue: Theme.channelRed, channel: ColorService.Red },
            { label: "G", name: qsTrId("channelGreen"), hue: Theme.channelGreen, channel: ColorService.Green },
            { label: "B", name: qsTrId("channelBlue"), hue: Theme.channelBlue, channel: ColorService.Blue }
        ]
        RowLayout {
            id: sliderRow
            required property var modelData
            required property int index
            readonly property int channelValue: ColorService.channels[sliderRow.modelData.channel]

            Layout.fillWidth: true
            Layout.topMargin: sliderRow.index > 0 ? Metrics.rowGap : 0
            spacing: 0

            Label {
                textFormat: Text.PlainText
                text: sliderRow.modelData.label
                font.pixelSize: Metrics.titleMediumSize
                font.weight: Font.Bold
                color: sliderRow.modelData.hue
            }
            RangedSlider {
                id: channelSlider
                objectName: "slider" + sliderRow.modelData.label
                Layout.fillWidth: true
                from: 0
                to: 255
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: sliderRow.channelValue
                Accessible.name: sliderRow.modelData.name
                Material.accent: sliderRow.modelData.hue
                // Emitted once per division reached by a drag, click or key.
                onMoved: ColorService.setChannel(sliderRow.modelData.channel, Math.round(value))
                Keys.onPressed: event => event.accepted = SliderKeys.apply(channelSlider, event.key)
                // The style's halo alone is faint in the light theme.
                FocusRing {
                    control: channelSlider
                    controlRadius: height / 2
                    inside: true
                }
            }
            Label {
                objectName: "value" + sliderRow.modelData.label
                Layout.preferredWidth: 60
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: String(Math.round(sliderRow.channelValue))
                font.pixelSize: Metrics.bodyLargeSize
            }
        }
    }

    Item { Layout.preferredHeight: Metrics.sectionGap }

    CreatePaletteButton {
        onRequested: seed => root.createPaletteRequested(seed)
    }

    // Keeps the rows together at the top of a tall window.
    Item { Layout.fillHeight: true }
}
