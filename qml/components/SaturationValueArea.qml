import QtQuick
import QtQuick.Templates as T
import Huelark.Services

// The color picker's square: saturation grows to the right and value upwards,
// over the pure color of the hue. A press or drag puts the thumb under the
// pointer; the arrow keys nudge it by one hundredth (left/right saturation,
// up/down value). It only asks: the owner sets saturation and value.
T.Control {
    id: root
    // Degrees, 0 to 360.
    required property real hue
    // Both 0 to 1.
    required property real saturation
    required property real value
    readonly property real keyStep: 0.01

    signal moved(real saturation, real value)

    implicitWidth: 300
    implicitHeight: width
    focusPolicy: Qt.StrongFocus
    Accessible.name: qsTrId("saturationBrightness")
    Accessible.description: qsTrId("saturationBrightnessValue").arg(Math.round(100 * root.saturation))
        .arg(Math.round(100 * root.value))

    function moveTo(saturation: real, value: real) {
        const s = Math.min(1, Math.max(0, saturation));
        const v = Math.min(1, Math.max(0, value));
        if (s !== root.saturation || v !== root.value)
            root.moved(s, v);
    }

    function moveToPoint(x: real, y: real) {
        root.moveTo(x / root.width, 1 - y / root.height);
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Left)
            root.moveTo(root.saturation - root.keyStep, root.value);
        else if (event.key === Qt.Key_Right)
            root.moveTo(root.saturation + root.keyStep, root.value);
        else if (event.key === Qt.Key_Up)
            root.moveTo(root.saturation, root.value + root.keyStep);
        else if (event.key === Qt.Key_Down)
            root.moveTo(root.saturation, root.value - root.keyStep);
        else
            return;
        event.accepted = true;
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Qt.hsva(root.hue / 360 % 1, 1, 1, 1)
        }
        // White to the left fades out the hue; black at the bottom darkens it.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Theme.white
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(Theme.white.r, Theme.white.g, Theme.white.b, 0)
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.rgba(Theme.black.r, Theme.black.g, Theme.black.b, 0)
                }
                GradientStop {
                    position: 1
                    color: Theme.black
                }
            }
        }
        FocusRing {
            control: root
        }
    }

    PickerThumb {
        objectName: "thumb"
        x: root.saturation * root.width - width / 2
        y: (1 - root.value) * root.height - height / 2
        fill: Qt.hsva(root.hue / 360 % 1, root.saturation, root.value, 1)
    }

    MouseArea {
        anchors.fill: parent
        // A vertical drag here moves the thumb, not the dialog's content.
        preventStealing: true
        onPressed: mouse => {
            root.forceActiveFocus(Qt.MouseFocusReason);
            root.moveToPoint(mouse.x, mouse.y);
        }
        onPositionChanged: mouse => root.moveToPoint(mouse.x, mouse.y)
    }
}
