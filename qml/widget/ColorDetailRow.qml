import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// A color entry: a raised card of the color with its name, HEX and RGB codes
// in black or white, whichever reads on it. A translucent color shows a
// translucent card; the codes still name only the color's channels. A click,
// Return, Space or Ctrl+C copies the HEX code as shown.
AbstractButton {
    id: root
    required property string name
    required property color color
    // The colors around the card: the theme's, or the light theme's on a white sheet.
    property ThemeColors theme: Theme

    readonly property color textColor: ColorTools.cardTextColor(root.color)
    readonly property string code: ColorTools.upperHex(root.color)

    // Reached with Tab, so the keyboard can walk the palette.
    focusPolicy: Qt.TabFocus
    background: null
    contentItem: null
    // 8 above and below the card, none at the sides.
    implicitHeight: card.height + 2 * 8
    implicitWidth: content.implicitWidth + 2 * Metrics.pageMargin

    Accessible.name: root.name + ", " + root.code
    Accessible.description: qsTrId("copyCode").arg(root.code)

    onClicked: CodeClipboard.copy(root.code)
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onPressed: event => {
        if (event.matches(StandardKey.Copy)) {
            root.clicked();
            event.accepted = true;
        }
    }

    Item {
        id: card
        y: 8
        width: root.width
        height: content.implicitHeight + 2 * 12

        ElevationShadow {
            elevation: 5
            radius: Metrics.cardRadius
            shadowColor: root.theme.shadow
            // A translucent card casts a fainter shadow, and shows the page
            // rather than the shadow through it.
            opacity: root.color.a
        }
        // Squares show through a translucent color, as they do in the picker.
        ColorStrip {
            objectName: "checkerboard"
            anchors.fill: parent
            visible: root.color.a < 1
            radius: Metrics.cardRadius
            checkered: true
            lightColor: root.theme.surfaceContainerLowest
            darkColor: root.theme.surfaceContainerHighest
        }
        Rectangle {
            objectName: "card"
            anchors.fill: parent
            radius: Metrics.cardRadius
            color: root.color
        }
        // Our own state layer, in the card's text color so it shows on any card.
        StateLayer {
            control: root
            radius: Metrics.cardRadius
            color: root.textColor
        }
        Column {
            id: content
            x: Metrics.pageMargin
            y: 12
            width: parent.width - 2 * Metrics.pageMargin
            Label {
                objectName: "name"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.name
                color: root.textColor
                font.pixelSize: Metrics.titleMediumSize
                font.weight: Font.Medium
            }
            Item {
                width: 1
                height: 4
            }
            ColorCodeLines {
                color: root.color
                textColor: root.textColor
            }
        }
        FocusRing {
            control: root
            controlRadius: Metrics.cardRadius
            inside: true
        }
    }
}
