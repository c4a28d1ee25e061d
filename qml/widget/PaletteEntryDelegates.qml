pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Huelark
import Huelark.Services

// The rows of a palette list, one per entry, chosen by its kind: pairs and
// colors as cards, a header as a bold line naming the two colors of the
// pairs below it, a spacer as a gap, a message as centred text. Each row
// fills the width of its parent (a list's content), less `endSpace`; a row
// leaving its parent has none for a moment.
DelegateChooser {
    id: root
    role: "kind"

    // The colors of what does not come from the palette: the theme's, or
    // the light theme's on a white sheet.
    property ThemeColors theme: Theme
    // Room left free at the end of each row: a list's scroll bar goes there
    // rather than over the cards.
    property real endSpace: 0

    DelegateChoice {
        roleValue: "pair"
        ContrastPairRow {
            id: pairRow
            required property int index
            required property color bg
            required property color fg
            width: parent ? parent.width - root.endSpace : 0
            theme: root.theme
            bgColor: pairRow.bg
            fgColor: pairRow.fg
            onActiveFocusChanged: root.revealWhenFocused(pairRow, pairRow.index)
        }
    }
    DelegateChoice {
        roleValue: "header"
        Label {
            id: headerRow
            required property string bgColorHex
            required property string fgColorHex
            width: parent ? parent.width - root.endSpace : 0
            // A one-line list row.
            height: 56
            leftPadding: Metrics.pageMargin
            rightPadding: Metrics.pageMargin
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: qsTrId("headerLine").arg(headerRow.bgColorHex).arg(headerRow.fgColorHex)
            color: root.theme.primary
            font.pixelSize: Metrics.bodyLargeSize
            font.bold: true
        }
    }
    DelegateChoice {
        roleValue: "spacer"
        Item {
            width: parent ? parent.width - root.endSpace : 0
            height: 24
        }
    }
    DelegateChoice {
        roleValue: "message"
        Item {
            id: messageRow
            required property string text
            width: parent ? parent.width - root.endSpace : 0
            implicitHeight: message.implicitHeight + 2 * 32
            Label {
                id: message
                objectName: "message"
                anchors.fill: parent
                anchors.margins: 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: messageRow.text
                color: root.theme.onSurface
                font.pixelSize: Metrics.bodyMediumSize
            }
        }
    }
    DelegateChoice {
        ColorDetailRow {
            id: colorRow
            required property int index
            width: parent ? parent.width - root.endSpace : 0
            theme: root.theme
            onActiveFocusChanged: root.revealWhenFocused(colorRow, colorRow.index)
        }
    }

    // A row the keyboard reaches scrolls into view.
    function revealWhenFocused(row: Item, index: int) {
        if (row.activeFocus)
            row.ListView.view.positionViewAtIndex(index, ListView.Contain);
    }
}
