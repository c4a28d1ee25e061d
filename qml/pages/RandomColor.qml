pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Third tab: draw a random opaque color.
Item {
    id: root
    signal createPaletteRequested(color seed)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Item { Layout.preferredHeight: 32 }

        Label {
            objectName: "rgbLine"
            Layout.alignment: Qt.AlignHCenter
            text: "RGB" + ": (" + "R" + ": " + ColorService.red + ", " + "G" + ": " + ColorService.green + ", "
                + "B" + ": " + ColorService.blue + ")"
            font.pixelSize: 24
            color: Theme.onSurface
        }

        Item { Layout.preferredHeight: 32 }

        ColorPreviewCircle {
            Layout.alignment: Qt.AlignHCenter
            color: ColorService.color
            hexCode: ColorService.hexCode
            radius: 100
            showCopy: true
        }

        Item { Layout.preferredHeight: 32 }

        ElevatedButton {
            objectName: "generateButton"
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            iconText: Icons.casino
            labelSize: 18
            text: qsTrId("generateNewColor")
            onClicked: ColorService.generateRandomColor()
        }

        Item { Layout.fillHeight: true }

        ElevatedButton {
            objectName: "createPaletteButton"
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            iconText: Icons.palette
            text: qsTrId("createPaletteFromColor")
            onClicked: root.createPaletteRequested(ColorService.color)
        }
    }
}
