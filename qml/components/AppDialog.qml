import QtQuick
import QtQuick.Controls
import Huelark.Services

// A modal dialog in the middle of the window, in the program's look: its
// shadow and the scrim behind it are drawn without layer effects, so every
// scene-graph backend shows them.
Dialog {
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true

    Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 0.32)
    }

    background: Item {
        ElevationShadow {
            elevation: 3
            radius: 28
        }
        Rectangle {
            anchors.fill: parent
            radius: 28
            color: Theme.surfaceContainerHigh
        }
    }
}
