import QtQuick

// The opacity of the color picker, 0 to 1, over squares seen through the
// color going from transparent to opaque; the arrow keys step 1 %.
PickerSlider {
    id: root
    // The color whose opacity the slider sets; its own alpha is not used.
    required property color color

    from: 0
    to: 1
    stepSize: 0.01
    thumbColor: Qt.rgba(root.color.r, root.color.g, root.color.b, root.value)

    trackContent: ColorStrip {
        anchors.fill: parent
        radius: root.trackRadius
        checkered: true
        colors: [Qt.rgba(root.color.r, root.color.g, root.color.b, 0), Qt.rgba(root.color.r, root.color.g, root.color.b, 1)]
    }
}
