import QtQuick
import Huelark.Services

// The round thumb of the color picker's area and sliders: the color it stands
// for inside a white ring with a thin dark edge, so it shows on any color.
Rectangle {
    id: root
    property color fill

    implicitWidth: 24
    implicitHeight: 24
    radius: width / 2
    antialiasing: true
    color: "transparent"
    border.width: 1
    border.color: Qt.rgba(Theme.black.r, Theme.black.g, Theme.black.b, 0.45)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: width / 2
        antialiasing: true
        color: root.fill
        border.width: 3
        border.color: Theme.white
    }
}
