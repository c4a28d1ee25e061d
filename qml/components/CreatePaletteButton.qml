import QtQuick
import QtQuick.Layouts
import Huelark.Services

// The full-width button that closes each conversion tab: it asks for the
// palette generator seeded with the working color of the moment it is pressed.
ElevatedButton {
    id: root
    signal requested(color seed)

    objectName: "createPaletteButton"
    Layout.fillWidth: true
    iconText: Icons.palette
    text: qsTrId("createPaletteFromColor")
    onClicked: root.requested(ColorService.color)
}
