pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Third tab: draw a random opaque color.
ScrollablePage {
    id: root
    bottomControls: createButton
    signal createPaletteRequested(color seed)

    Item { Layout.preferredHeight: Metrics.sectionGap }

    Label {
        objectName: "rgbLine"
        Layout.alignment: Qt.AlignHCenter
        textFormat: Text.PlainText
        text: "RGB" + ": (" + "R" + ": " + ColorService.red + ", " + "G" + ": " + ColorService.green + ", "
            + "B" + ": " + ColorService.blue + ")"
        font.pixelSize: Metrics.headlineSmallSize
        color: Theme.onSurface
    }

    Item { Layout.preferredHeight: Metrics.sectionGap }

    ColorPreviewCircle {
        Layout.alignment: Qt.AlignHCenter
        color: ColorService.color
        hexCode: ColorService.hexCode
        radius: 100
        showCopy: true
    }

    Item { Layout.preferredHeight: Metrics.sectionGap }

    ElevatedButton {
        objectName: "generateButton"
        Layout.fillWidth: true
        iconText: Icons.casino
        labelSize: Metrics.prominentButtonLabelSize
        text: qsTrId("generateNewColor")
        onClicked: ColorService.generateRandomColor()
    }

    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: Metrics.sectionGap
    }

    CreatePaletteButton {
        id: createButton
        onRequested: seed => root.createPaletteRequested(seed)
    }
}
