import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// A modal color picker: a saturation/value square over a hue slider, an
// opacity slider, a read-out in RGB, HSV or HSL, and a "Hex" field. Every
// change the user makes is reported at once by colorPicked; opening and
// closing report nothing. Done, a press outside and Escape close it. An empty
// title leaves out the title row unless the row holds an action. What it
// shows and what a gesture does are decided by its ColorPickerModel.
AppDialog {
    id: root
    // The color the picker starts from: set it before open(). Setting it
    // while open moves the picker there without reporting it.
    property color color
    // The color shown now: the start color, then the last one reported.
    readonly property color currentColor: picker.color
    readonly property real sidePadding: 4

    signal colorPicked(color color)

    ColorPickerModel {
        id: picker
        color: root.color
        screenPicker: ScreenColorPicker
        active: root.opened
        onColorPicked: picked => root.colorPicked(picked)
    }

    onAboutToShow: picker.start(root.color)

    width: Math.min(parent.width - 2 * Metrics.itemGap, area.implicitWidth + 2 * (Metrics.pageMargin + root.sidePadding))
    height: Math.min(parent.height - 2 * Metrics.itemGap, implicitHeight)
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: root.sidePadding
    rightPadding: root.sidePadding
    topPadding: 0
    bottomPadding: 0

    headerActions.data: IconButton {
        id: eyedropper
        objectName: "eyedropper"
        // Only where the desktop offers a pick; one at a time.
        visible: ScreenColorPicker.available
        enabled: !ScreenColorPicker.busy
        iconText: Icons.colorize
        tip: qsTrId("pickFromScreen")
        onClicked: picker.pickFromScreen()
        KeyNavigation.tab: area
        KeyNavigation.backtab: doneButton
    }

    // The only child of the content item, so the dialog takes its height.
    ScrollablePage {
        id: body
        objectName: "pickerBody"
        anchors.fill: parent

        SaturationValueArea {
            id: area
            objectName: "area"
            Layout.alignment: Qt.AlignHCenter
            // Square, and narrower only where the window leaves no room.
            Layout.preferredWidth: Math.min(implicitWidth, parent.width)
            Layout.preferredHeight: Layout.preferredWidth
            focus: true
            hue: picker.hue
            saturation: picker.saturation
            value: picker.value
            onMoved: (saturation, value) => picker.pickSaturationValue(saturation, value)
            KeyNavigation.tab: hueSlider
            KeyNavigation.backtab: eyedropper.visible ? eyedropper : doneButton
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Metrics.rowGap
            spacing: Metrics.chipGap

            // The current color, over squares that show its opacity.
            Item {
                objectName: "swatch"
                implicitWidth: 40
                implicitHeight: 40
                ColorStrip {
                    anchors.fill: parent
                    radius: width / 2
                    checkered: true
                    colors: [picker.color]
                }
                // Its edge, where a light color meets the dialog.
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    antialiasing: true
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.outlineVariant
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Metrics.itemGap
                HueSlider {
                    id: hueSlider
                    objectName: "hueSlider"
                    Layout.fillWidth: true
                    Accessible.name: qsTrId("hueLabel")
                    value: picker.hue
                    onMoved: picker.pickHue(hueSlider.value)
                    KeyNavigation.tab: opacitySlider
                    KeyNavigation.backtab: area
                }
                OpacitySlider {
                    id: opacitySlider
                    objectName: "opacitySlider"
                    Layout.fillWidth: true
                    Accessible.name: qsTrId("opacityLabel")
                    color: picker.color
                    value: picker.alpha
                    onMoved: picker.pickAlpha(opacitySlider.value)
                    KeyNavigation.tab: readout.selector
                    KeyNavigation.backtab: hueSlider
                }
            }
        }

        ColorReadout {
            id: readout
            objectName: "readout"
            Layout.fillWidth: true
            Layout.topMargin: Metrics.rowGap
            color: picker.color
            hue: picker.hue
            saturation: picker.saturation
            value: picker.value
            tabTarget: hexField
            backtabTarget: opacitySlider
        }

        OutlinedTextField {
            id: hexField
            objectName: "hexField"
            // While the user types, the text stays theirs; otherwise it
            // shows the current color.
            text: picker.hexText
            Layout.fillWidth: true
            Layout.topMargin: Metrics.rowGap
            label: "Hex"
            surfaceColor: Theme.surfaceContainerHigh
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
            KeyNavigation.tab: doneButton
            KeyNavigation.backtab: readout.selector

            onTextEdited: hexField.cursorPosition = picker.editHex(hexField.text, hexField.cursorPosition)
            onActiveFocusChanged: {
                if (!hexField.activeFocus)
                    picker.finishHexEdit();
            }
            onAccepted: picker.finishHexEdit()
        }
    }

    actionsTopPadding: Metrics.pageMargin
    actionsBottomPadding: Metrics.pageMargin
    actions: ElevatedButton {
        id: doneButton
        objectName: "doneButton"
        leftPadding: 24
        rightPadding: 24
        text: qsTrId("done")
        onClicked: root.close()
        KeyNavigation.tab: eyedropper.visible && eyedropper.enabled ? eyedropper : area
        KeyNavigation.backtab: hexField
    }
}
