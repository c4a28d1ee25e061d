import QtQuick
import QtQuick.Templates as T

// A slider of the color picker: a rounded track that its users paint, and a
// round thumb centred over the track point of the value. A press or drag, the
// arrow keys (by stepSize), Page Up and Page Down (a tenth of the range),
// Home and End (its ends) move it; moved() reports it.
T.Slider {
    id: root
    property color thumbColor
    // What the track shows, filling it.
    property alias trackContent: track.data
    readonly property real trackRadius: track.height / 2
    readonly property real thumbSize: 24

    // Qt 6.4's accessibility bridge reads the range under these names; without
    // them a screen reader hears a range of 0 to 0.
    readonly property real minimumValue: root.from
    readonly property real maximumValue: root.to

    implicitWidth: 200
    implicitHeight: root.thumbSize
    padding: 0
    focusPolicy: Qt.StrongFocus
    Keys.onPressed: event => event.accepted = SliderKeys.apply(root, event.key)

    // From the thumb's centre at the start to its centre at the end, so the
    // value under the thumb is the one painted there.
    Item {
        id: track
        x: root.leftPadding + root.thumbSize / 2
        width: root.availableWidth - root.thumbSize
        height: 12
        anchors.verticalCenter: parent.verticalCenter
    }

    background: FocusRing {
        control: root
        controlRadius: height / 2
    }

    handle: PickerThumb {
        objectName: "thumb"
        z: 1
        width: root.thumbSize
        height: root.thumbSize
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + (root.availableHeight - height) / 2
        fill: root.thumbColor
    }
}
