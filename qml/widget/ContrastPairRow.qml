import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// A background/text pair as a card of the background with every text in the
// text color, so the card shows the pair itself: a sample sentence, both
// colors' codes, and a chip grading the contrast ratio. A click, Return,
// Space, a right-click or the Menu key offer both codes to copy.
AbstractButton {
    id: root
    required property string name
    required property color bgColor
    required property color fgColor
    required property real ratio
    // The colors of the chip: the theme's, or the light theme's on a white sheet.
    property ThemeColors theme: Theme

    readonly property color levelColor: ColorTools.contrastLevelColor(root.ratio)
    readonly property string bgCode: ColorTools.upperHex(root.bgColor)
    readonly property string fgCode: ColorTools.upperHex(root.fgColor)
    readonly property alias copyMenu: copyMenu

    // Reached with Tab, so the keyboard can walk the palette.
    focusPolicy: Qt.TabFocus
    background: null
    contentItem: null

    Accessible.name: qsTrId("pairAccessibleName").arg(root.name).arg(root.bgCode).arg(root.fgCode)
        .arg(ColorTools.ratioText(root.ratio))

    // From the keyboard (or a screen reader) the menu opens at the card's
    // top start corner.
    function openCopyMenu() {
        copyMenu.popup(root, 0, card.y);
    }
    // The menu takes the focus while open; a row that had it gets it back,
    // ring and all, so the keyboard carries on from there.
    property int focusReasonBeforeMenu: -1
    function rememberFocus() {
        root.focusReasonBeforeMenu = root.activeFocus ? root.focusReason : -1;
    }
    // A click or a right-click opens the menu at the pointer. Space is taken
    // here, so that only the mouse clicks.
    onClicked: copyMenu.popup(root, root.pressX, root.pressY)
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point, button) => copyMenu.popup(root, point.position.x, point.position.y)
    }
    Accessible.onPressAction: root.openCopyMenu()
    Keys.onSpacePressed: root.openCopyMenu()
    Keys.onReturnPressed: root.openCopyMenu()
    Keys.onEnterPressed: root.openCopyMenu()
    Keys.onMenuPressed: root.openCopyMenu()

    ContextMenu {
        id: copyMenu
        objectName: "copyMenu"
        onAboutToShow: root.rememberFocus()
        onClosed: {
            if (root.focusReasonBeforeMenu >= 0)
                root.forceActiveFocus(root.focusReasonBeforeMenu);
        }
        ContextMenuItem {
            objectName: "copyBackground"
            text: qsTrId("copyBackground").arg(root.bgCode)
            onTriggered: CodeClipboard.copy(root.bgCode)
        }
        ContextMenuItem {
            objectName: "copyText"
            text: qsTrId("copyText").arg(root.fgCode)
            onTriggered: CodeClipboard.copy(root.fgCode)
        }
    }
    // 8 above and below the card, none at the sides.
    implicitHeight: card.height + 2 * 8
    implicitWidth: content.implicitWidth + 2 * Metrics.pageMargin

    Rectangle {
        id: card
        objectName: "card"
        y: 8
        width: root.width
        height: content.implicitHeight + 2 * Metrics.pageMargin
        radius: Metrics.cardRadius
        color: root.bgColor

        // Our own state layer, in the text color so it shows on any card.
        StateLayer {
            control: root
            radius: Metrics.cardRadius
            color: root.fgColor
        }
        ColumnLayout {
            id: content
            x: Metrics.pageMargin
            y: Metrics.pageMargin
            width: parent.width - 2 * Metrics.pageMargin
            spacing: 0

            Label {
                objectName: "name"
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.name
                color: root.fgColor
                font.pixelSize: Metrics.titleLargeSize
            }
            Item { Layout.preferredHeight: 8 }
            Label {
                objectName: "sample"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("sampleText")
                color: root.fgColor
                font.pixelSize: Metrics.bodyMediumSize
            }
            // A divider's own room, its line across the middle.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 16
                Rectangle {
                    objectName: "divider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: root.fgColor
                    opacity: 0.5
                }
            }
            Item { Layout.preferredHeight: 12 }
            RowLayout {
                Layout.fillWidth: true
                spacing: Metrics.pageMargin
                PairColumn {
                    label: qsTrId("background")
                    shown: root.bgColor
                    textColor: root.fgColor
                }
                PairColumn {
                    label: qsTrId("textLabel")
                    shown: root.fgColor
                    textColor: root.fgColor
                }
            }
            Item { Layout.preferredHeight: 16 }
            Rectangle {
                objectName: "chip"
                Layout.alignment: Qt.AlignRight
                implicitWidth: chipLabel.implicitWidth + 2 * 12
                implicitHeight: Metrics.chipHeight
                radius: Metrics.chipRadius
                // Filled, so the level reads on any card: a red chip on a red
                // card would vanish.
                color: root.theme.surfaceContainerLow
                border.width: 1
                border.color: root.levelColor
                Label {
                    id: chipLabel
                    objectName: "chipLabel"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTrId("contrastLabel") + ": " + ColorTools.ratioText(root.ratio) + " : 1"
                    color: root.levelColor
                    font.pixelSize: Metrics.bodyMediumSize
                    font.bold: true
                }
            }
        }
        FocusRing {
            control: root
            controlRadius: Metrics.cardRadius
            inside: true
        }
    }

    component PairColumn: Column {
        id: column
        required property string label
        required property color shown
        required property color textColor
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Label {
            textFormat: Text.PlainText
            text: column.label
            color: column.textColor
            font.pixelSize: Metrics.bodyMediumSize
            font.bold: true
        }
        ColorCodeLines {
            color: column.shown
            textColor: column.textColor
        }
    }
}
