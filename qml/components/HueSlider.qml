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

    trackContent: Rectangle {
        anchors.fill: parent
        radius: root.trackRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: root.hueColor(0)
            }
            GradientStop {
                position: 1 / 6
                color: root.hueColor(60)
            }
            GradientStop {
                position: 2 / 6
                color: root.hueColor(120)
            }
            GradientStop {
                position: 3 / 6
                color: root.hueColor(180)
            }
            GradientStop {
                position: 4 / 6
                color: root.hueColor(240)
            }
            GradientStop {
                position: 5 / 6
                color: root.hueColor(300)
            }
            GradientStop {
                position: 1
                color: root.hueColor(360)
            }
        }
    }
}
