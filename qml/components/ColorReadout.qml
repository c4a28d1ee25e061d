pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Huelark.Services

// The numbers of the picker's color in one of four models, with its alpha:
// RGB with alpha 0 to 255; HSV or HSL with the hue in degrees and the rest,
// alpha too, in percent; OKLCH with lightness and chroma as CSS writes them
// (0 to 1, about 0 to 0.4) and the hue in degrees. A segmented selector switches the model, by a click
// on a segment or the left and right arrow keys while it has focus.
ColumnLayout {
    id: root

    enum Mode {
        Rgb,
        Hsv,
        Hsl,
        Oklch
    }

    required property color color
    // The picker's own hue (degrees), saturation and value (0 to 1): a grey or
    // black has no hue of its own, and black no saturation.
    required property real hue
    required property real saturation
    required property real value
    property int mode: ColorReadout.Rgb
    readonly property alias selector: selector
    // Where Tab and Shift+Tab take the focus from the selector.
    property Item tabTarget
    property Item backtabTarget

    // Label and text of each number shown, alpha last.
    readonly property var channels: {
        const percent = x => Math.round(100 * x) + "%";
        const hueText = Math.round(root.hue) % 360 + "°";
        if (root.mode === ColorReadout.Hsv)
            return [["H", hueText], ["S", percent(root.saturation)], ["V", percent(root.value)], ["A", percent(root.color.a)]];
        if (root.mode === ColorReadout.Hsl) {
            const lightness = root.value * (1 - root.saturation / 2);
            const room = Math.min(lightness, 1 - lightness);
            const saturation = room > 0 ? (root.value - lightness) / room : 0;
            return [["H", hueText], ["S", percent(saturation)], ["L", percent(lightness)], ["A", percent(root.color.a)]];
        }
        if (root.mode === ColorReadout.Oklch) {
            const lch = ColorTools.oklchOf(root.color);
            return [["L", lch[0].toFixed(3)], ["C", lch[1].toFixed(3)], ["H", Math.round(lch[2]) % 360 + "°"], ["A", percent(root.color.a)]];
        }
        const eightBit = x => String(Math.round(255 * x));
        return [["R", eightBit(root.color.r)], ["G", eightBit(root.color.g)], ["B", eightBit(root.color.b)], ["A", eightBit(root.color.a)]];
    }

    spacing: Metrics.itemGap

    T.Control {
        id: selector
        objectName: "readoutSelector"
        readonly property var names: ["RGB", "HSV", "HSL", "OKLCH"]

        Layout.fillWidth: true
        implicitHeight: Metrics.chipHeight
        focusPolicy: Qt.StrongFocus
        Accessible.name: qsTrId("colorModel") + ": " + selector.names[root.mode]

        KeyNavigation.tab: root.tabTarget
        KeyNavigation.backtab: root.backtabTarget
        Keys.onLeftPressed: root.mode = Math.max(0, root.mode - 1)
        Keys.onRightPressed: root.mode = Math.min(selector.names.length - 1, root.mode + 1)

        Row {
            Repeater {
                model: selector.names
                T.AbstractButton {
                    id: segment
                    required property string modelData
                    required property int index
                    readonly property bool selected: root.mode === segment.index
                    readonly property bool first: segment.index === 0
                    readonly property bool last: segment.index === selector.names.length - 1

                    objectName: "segment" + segment.modelData
                    width: selector.width / selector.names.length
                    height: selector.height
                    focusPolicy: Qt.NoFocus
                    text: segment.modelData
                    onClicked: root.mode = segment.index
                    Accessible.onPressAction: root.mode = segment.index

                    background: Item {
                        visible: segment.selected
                        // Rounded at the outer end of the first and last segments, like the outline.
                        Rectangle {
                            anchors.fill: parent
                            radius: segment.first || segment.last ? height / 2 : 0
                            color: Theme.secondaryContainer
                        }
                        Rectangle {
                            visible: segment.first !== segment.last
                            x: segment.first ? parent.width / 2 : 0
                            width: parent.width / 2
                            height: parent.height
                            color: Theme.secondaryContainer
                        }
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: segment.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Metrics.labelLargeSize
                        font.weight: Font.Medium
                        color: segment.selected ? Theme.onSecondaryContainer : Theme.onSurface
                    }
                }
            }
        }

        // Over the segments, so a selected one does not cover it.
        Item {
            anchors.fill: parent
            z: 1
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Theme.outline
            }
            Repeater {
                model: selector.names.length - 1
                Rectangle {
                    required property int index
                    x: (index + 1) * selector.width / selector.names.length
                    width: 1
                    height: selector.height
                    color: Theme.outline
                }
            }
            FocusRing {
                control: selector
                controlRadius: height / 2
            }
        }
    }

    // Four equal columns, each a number over its label.
    Row {
        Layout.fillWidth: true
        Repeater {
            model: root.channels.length
            Column {
                id: cell
                required property int index
                width: root.width / root.channels.length
                Text {
                    objectName: "readoutValue" + cell.index
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: root.channels[cell.index][1]
                    font.pixelSize: Metrics.titleMediumSize
                    font.weight: Font.Medium
                    color: Theme.onSurface
                }
                Text {
                    objectName: "readoutLabel" + cell.index
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: root.channels[cell.index][0]
                    font.pixelSize: Metrics.bodySmallSize
                    color: Theme.onSurfaceVariant
                }
            }
        }
    }
}
