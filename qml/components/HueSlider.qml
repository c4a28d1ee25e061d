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
        colors: [root.hueColor(0), root.hueColor(60), root.hueColor(120), root.hueColor(180), root.hueColor(240),
            root.hueColor(300), root.hueColor(360)]
    }
}
