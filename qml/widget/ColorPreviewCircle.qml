import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// A round swatch of a color with its code across it and, optionally, a chip
// that copies the code to the clipboard.
Column {
    id: root
    required property color color
    // As the color service writes it: "#1e88e5".
    required property string hexCode
    required property real radius
    required property bool showCopy

    readonly property string displayCode: root.hexCode.toUpperCase()
    // The copy chip's icon and outline take the color itself where it stands
    // out from the page (3:1, Material's figure for graphics); black on the
    // dark page or white on the light one would vanish, so there the theme's
    // outline color draws them.
    readonly property color chipAccent: ColorTools.contrastOver(root.color, Theme.surface) >= 3
        ? root.color : Theme.outline

    spacing: Metrics.chipGap

    Item {
        id: swatch
        objectName: "swatch"
        anchors.horizontalCenter: parent.horizontalCenter
        // The card's margin around the circle.
        width: 2 * root.radius + 8
        height: width
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("colorSwatch").arg(root.displayCode)

        ElevationShadow {
            anchors.fill: undefined
            x: 4 - spread
            y: 4 - spread
            width: 2 * root.radius + 2 * spread
            height: width
            elevation: 4
            radius: root.radius
        }
        // Squares show through a translucent color, as they do in the picker.
        ColorStrip {
            objectName: "checkerboard"
            anchors.centerIn: parent
            width: 2 * root.radius
            height: width
            radius: root.radius
            checkered: true
            visible: root.color.a < 1
        }
        Rectangle {
            objectName: "fill"
            anchors.centerIn: parent
            width: 2 * root.radius
            height: width
            radius: root.radius
            color: root.color
            antialiasing: true
            border.width: 2
            border.color: Theme.divider

            Text {
                objectName: "code"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.displayCode
                font.pixelSize: Metrics.swatchCodeSize
                font.weight: Font.Bold
                color: ColorTools.readableTextColor(root.color)
            }
        }
    }

    AbstractButton {
        id: copyChip
        objectName: "copyChip"
        visible: root.showCopy
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: implicitContentWidth + 24
        implicitHeight: Metrics.chipHeight
        text: qsTrId("copyCode").arg(root.displayCode)

        contentItem: LabelWithIcon {
            objectName: "copyChipContent"
            iconText: Icons.contentCopy
            iconSize: 16
            iconColor: root.chipAccent
            text: copyChip.text
            font.pixelSize: Metrics.labelLargeSize
            font.weight: Font.Medium
            color: Theme.onSurfaceVariant
        }
        background: Rectangle {
            objectName: "copyChipOutline"
            radius: Metrics.chipRadius
            color: "transparent"
            border.width: 1
            border.color: root.chipAccent
            StateLayer {
                control: copyChip
                radius: Metrics.chipRadius
                color: root.chipAccent
            }
            FocusRing {
                control: copyChip
                controlRadius: Metrics.chipRadius
            }
        }
        Accessible.onPressAction: copyChip.clicked()
        Keys.onReturnPressed: copyChip.clicked()
        Keys.onEnterPressed: copyChip.clicked()

        onClicked: CodeClipboard.copy(root.hexCode)
    }
}
