import QtQuick

// The hue of the color picker in degrees, 0 to 360, over the color wheel
// unrolled; the arrow keys step one degree.
PickerSlider {
    id: root

    function hueColor(degrees: real): color {
        return Qt.hsva(degrees / 360 % 1, 1, 1, 1);
    }

    from: 0
    to: 360
    stepSize: 1
    thumbColor: root.hueColor(root.value)

    trackContent: ColorStrip {
        anchors.fill: parent
        radius: root.trackRadius
        colors: [0, 60, 120, 180, 240, 300, 360].map(degrees => root.hueColor(degrees))
    }
}
