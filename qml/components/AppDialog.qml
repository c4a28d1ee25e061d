import QtQuick
import QtQuick.Controls
import Huelark.Services

// A modal dialog in the middle of the window, in the program's look: its
// shadow and the scrim behind it are drawn without layer effects, so every
// scene-graph backend shows them.
Dialog {
    parent: Overlay.overlay
    // Centred on whole pixels: at a half pixel the text would be blurred.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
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
