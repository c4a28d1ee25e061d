import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark.Services

// What a list row led by a color shows: a round 40-unit swatch, then a title
// and a line under it, each cut short when the row is narrow.
RowLayout {
    id: root
    property color swatch
    property string title
    property string subtitle

    spacing: Metrics.pageMargin

    Rectangle {
        objectName: "swatch"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 20
        color: root.swatch
        border.width: 1
        border.color: Theme.divider
        // Squares show through a translucent color, as they do in the picker.
        Loader {
            objectName: "checkerboard"
            anchors.fill: parent
            z: -1
            active: root.swatch.a < 1
            sourceComponent: ColorStrip {
                radius: 20
                checkered: true
            }
        }
    }
    Column {
        Layout.fillWidth: true
        Label {
            objectName: "title"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.title
            color: Theme.onSurface
            font.pixelSize: Metrics.bodyLargeSize
        }
        Label {
            objectName: "subtitle"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.subtitle
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodyMediumSize
        }
    }
}
