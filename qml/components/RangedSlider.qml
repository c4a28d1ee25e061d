import QtQuick
import QtQuick.Controls

// The style's slider, telling screen readers its range: Qt 6.4's
// accessibility bridge reads it from minimumValue and maximumValue, which
// the control lacks, and otherwise says 0 to 0.
Slider {
    id: root
    readonly property real minimumValue: root.from
    readonly property real maximumValue: root.to
}
