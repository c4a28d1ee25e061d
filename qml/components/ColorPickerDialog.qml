import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// A modal color picker: a saturation/value square over a hue slider, an
// opacity slider, a read-out in RGB, HSV or HSL, and a "Hex" field. Every
// change the user makes is reported at once by colorPicked; opening and
// closing report nothing. Done, a press outside and Escape close it. An empty
// title leaves out the title row unless the row holds an action.
AppDialog {
    id: root
    // The color the picker starts from: set it before open(). Setting it
    // while open moves the picker there without reporting it.
    property color color
    // The color shown now: the start color, then the last one reported.
    readonly property color currentColor: picker.current
    // The header row's place for actions, after the title.
    readonly property alias headerActions: headerActions
    readonly property real sidePadding: 4

    signal colorPicked(color color)

    // A screen pick this dialog asked for and still wants: its answer counts
    // only while the dialog is open.
    property bool awaitingScreenPick: false
    onClosed: root.awaitingScreenPick = false

    Connections {
        target: ScreenColorPicker
        function onPicked(picked: color) {
            if (root.awaitingScreenPick && root.opened)
                root.pickColor(picked);
            root.awaitingScreenPick = false;
        }
        function onCancelled() {
            root.awaitingScreenPick = false;
        }
        function onFailed() {
            root.awaitingScreenPick = false;
        }
    }

    // The picker's own coordinates: hue in degrees, the rest from 0 to 1.
    // Kept apart from the color, so a grey keeps its hue and black its
    // saturation, and the thumbs stay where the user put them.
    QtObject {
        id: picker
        property real hue
        property real saturation
        property real value
        property real alpha
        property color current
    }

    function quantized(c: color): color {
        return Qt.rgba(Math.round(255 * c.r) / 255, Math.round(255 * c.g) / 255, Math.round(255 * c.b) / 255,
            Math.round(255 * c.a) / 255);
    }

    function sameColor(a: color, b: color): bool {
        return ColorTools.argbOf(a) === ColorTools.argbOf(b);
    }

    // Moves the coordinates to a color, keeping the hue of a grey and the
    // saturation of black.
    function takeCoordinates(c: color) {
        if (c.hsvSaturation > 0 && c.hsvValue > 0)
            picker.hue = 360 * c.hsvHue;
        if (c.hsvValue > 0)
            picker.saturation = c.hsvSaturation;
        picker.value = c.hsvValue;
        picker.alpha = c.a;
    }

    function start(c: color) {
        root.takeCoordinates(c);
        picker.current = root.quantized(c);
    }

    function report(c: color) {
        if (root.sameColor(c, picker.current))
            return;
        picker.current = c;
        root.colorPicked(c);
    }

    function pick(hue: real, saturation: real, value: real, alpha: real) {
        picker.hue = hue;
        picker.saturation = saturation;
        picker.value = value;
        picker.alpha = alpha;
        root.report(root.quantized(Qt.hsva(hue / 360 % 1, saturation, value, alpha)));
    }

    // A whole color the user chose at once, such as a typed code.
    function pickColor(c: color) {
        const picked = root.quantized(c);
        root.takeCoordinates(picked);
        root.report(picked);
    }

    Component.onCompleted: root.start(root.color)
    onAboutToShow: root.start(root.color)
    onColorChanged: {
        if (!root.sameColor(root.quantized(root.color), picker.current))
            root.start(root.color);
    }

    width: Math.min(parent.width - 2 * Metrics.itemGap, area.implicitWidth + 2 * (Metrics.pageMargin + root.sidePadding))
    height: Math.min(parent.height - 2 * Metrics.itemGap, implicitHeight)
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: root.sidePadding
    rightPadding: root.sidePadding
    topPadding: 0
    bottomPadding: 0

    // Kept visible so its actions keep their own visibility; without a title
    // or a shown action it takes no room.
    header: Item {
        implicitHeight: root.title !== "" || headerActions.implicitWidth > 0 ? 64 : 0
        clip: true
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 12
            anchors.topMargin: 8
            spacing: Metrics.itemGap
            Label {
                objectName: "title"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.title
                elide: Text.ElideRight
                font.pixelSize: 24
                color: Theme.onSurface
            }
            Row {
                id: headerActions
                objectName: "headerActions"
                IconButton {
                    id: eyedropper
                    objectName: "eyedropper"
                    // Only where the desktop offers a pick; one at a time.
                    visible: ScreenColorPicker.available
                    enabled: !ScreenColorPicker.busy
                    iconText: Icons.colorize
                    tip: qsTrId("pickFromScreen")
                    onClicked: {
                        root.awaitingScreenPick = true;
                        ScreenColorPicker.pick();
                    }
                    KeyNavigation.tab: area
                    KeyNavigation.backtab: doneButton
                }
            }
        }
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
            onMoved: (saturation, value) => root.pick(picker.hue, saturation, value, picker.alpha)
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
                    colors: [picker.current]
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
                    value: picker.hue
                    onMoved: root.pick(hueSlider.value, picker.saturation, picker.value, picker.alpha)
                    KeyNavigation.tab: opacitySlider
                    KeyNavigation.backtab: area
                }
                OpacitySlider {
                    id: opacitySlider
                    objectName: "opacitySlider"
                    Layout.fillWidth: true
                    color: picker.current
                    value: picker.alpha
                    onMoved: root.pick(picker.hue, picker.saturation, picker.value, opacitySlider.value)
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
            color: picker.current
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
            property bool editing: false
            readonly property string currentText: ColorTools.pickerHexText(picker.current)

            function showCurrent() {
                hexField.editing = false;
                hexField.text = hexField.currentText;
            }

            Layout.fillWidth: true
            Layout.topMargin: Metrics.rowGap
            label: "Hex"
            surfaceColor: Theme.surfaceContainerHigh
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
            KeyNavigation.tab: doneButton
            KeyNavigation.backtab: readout.selector

            Component.onCompleted: hexField.showCurrent()
            onCurrentTextChanged: {
                if (!hexField.editing)
                    hexField.text = hexField.currentText;
            }
            onActiveFocusChanged: {
                if (!hexField.activeFocus)
                    hexField.showCurrent();
            }
            onAccepted: hexField.showCurrent()
            onTextEdited: {
                hexField.editing = true;
                const kept = ColorTools.pickerHexFilter(hexField.text);
                if (kept !== hexField.text) {
                    // Characters before the cursor that survive the filter stay before it.
                    const cursor = ColorTools.pickerHexFilter(hexField.text.substring(0, hexField.cursorPosition)).length;
                    hexField.text = kept;
                    hexField.cursorPosition = cursor;
                }
                const typed = ColorTools.pickerHexColor(kept);
                if (typed.valid)
                    root.pickColor(typed);
            }
        }
    }

    footer: Item {
        implicitHeight: doneButton.implicitHeight + 2 * Metrics.pageMargin
        ElevatedButton {
            id: doneButton
            objectName: "doneButton"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 24
            rightPadding: 24
            text: qsTrId("done")
            onClicked: root.close()
            KeyNavigation.tab: eyedropper.visible && eyedropper.enabled ? eyedropper : area
            KeyNavigation.backtab: hexField
        }
    }
}
