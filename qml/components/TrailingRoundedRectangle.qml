import QtQuick

// A filled rectangle whose corners on the trailing side (the right, left to
// right) are rounded and whose leading ones are square, as a panel that
// slides in from the leading edge is drawn. The bottom corner stays square
// unless `roundBottom` says otherwise.
Item {
    id: root
    property real radius: 16
    property color color
    property bool roundBottom: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.color
    }
    // The leading corners.
    Rectangle {
        width: Math.max(0, parent.width - root.radius)
        height: parent.height
        color: root.color
    }
    // The trailing bottom corner, when square.
    Rectangle {
        visible: !root.roundBottom
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(0, parent.height - root.radius)
        color: root.color
    }
}
