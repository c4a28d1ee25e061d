import QtQuick

// The opacity of the color picker, 0 to 1, over a checkerboard seen through
// the color going from transparent to opaque; the arrow keys step 1 %.
PickerSlider {
    id: root
    // The color whose opacity the slider sets; its own alpha is not used.
    required property color color

    from: 0
    to: 1
    stepSize: 0.01
    thumbColor: Qt.rgba(root.color.r, root.color.g, root.color.b, root.value)

    trackContent: [
        Checkerboard {
            anchors.fill: parent
            radius: root.trackRadius
        },
        Rectangle {
            anchors.fill: parent
            radius: root.trackRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0)
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(root.color.r, root.color.g, root.color.b, 1)
                }
            }
        }
    ]
}
