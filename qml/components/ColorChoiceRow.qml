import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark.Services

// A list row led by a round swatch, with a title and a hint; the whole row
// is the button. Return and Enter press it as Space does.
AbstractButton {
    id: row
    property color swatch
    property string title
    property string subtitle
    // The swatch's code as screen readers hear it; empty while it shows no color.
    property string code: ColorTools.upperHex(row.swatch)

    Layout.fillWidth: true
    implicitHeight: 72
    padding: 0
    Accessible.name: row.code !== "" ? row.title + ", " + row.code : row.title
    Accessible.description: row.subtitle
    Accessible.onPressAction: row.clicked()
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    contentItem: SwatchRowContent {
        swatch: row.swatch
        title: row.title
        subtitle: row.subtitle
    }
    // Our own state layer: the style's ripple needs layer effects.
    background: Item {
        StateLayer {
            control: row
            radius: 4
            color: Theme.onSurface
        }
        FocusRing {
            control: row
            controlRadius: 4
        }
    }
}
