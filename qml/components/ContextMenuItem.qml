import QtQuick
import QtQuick.Controls
import Huelark.Services

// One row of a ContextMenu: 48 high, its text plain, our own state layer
// (the style's ripple needs layer effects).
MenuItem {
    id: root

    implicitHeight: 48
    leftPadding: 12
    rightPadding: 12
    Accessible.onPressAction: root.triggered()
    Keys.onReturnPressed: root.triggered()
    Keys.onEnterPressed: root.triggered()

    contentItem: Label {
        textFormat: Text.PlainText
        text: root.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: Metrics.labelLargeSize
        font.weight: Font.Medium
        color: Theme.onSurface
    }
    background: Item {
        StateLayer {
            control: root
            color: Theme.onSurface
            // The item the arrows reached shows as focused.
            opacity: root.down ? 0.12 : root.highlighted ? 0.10 : root.hovered ? 0.08 : 0
        }
    }
}
