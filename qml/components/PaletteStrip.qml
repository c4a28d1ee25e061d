pragma ComponentBehavior: Bound
import QtQuick
import Huelark.Services

// A few of a palette's colors side by side, as small rounded squares, so
// rows of palettes with one name tell themselves apart.
Row {
    id: root
    property var colors: []
    property real cellSize: 10

    spacing: 2

    Repeater {
        model: root.colors
        delegate: Rectangle {
            required property color modelData
            width: root.cellSize
            height: 24
            radius: 3
            color: modelData
            border.width: 1
            border.color: Theme.divider
        }
    }
}
