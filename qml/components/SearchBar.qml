import QtQuick
import QtQuick.Controls
import Huelark.Services

// The Material 3 search bar: a rounded field on a raised surface, a search
// icon before the text, and after it a clear button (while there is text)
// and room for more actions. `text` is what the user typed.
Rectangle {
    id: root
    property alias text: field.text
    // Shown while the field is empty; our own label, as the style's
    // placeholder would read markup.
    property string placeholderText
    property alias trailingContent: trailingRow.data
    readonly property alias field: field

    // Puts the field's focus at its end, as a typed key continues the text.
    function focusAtEnd() {
        field.forceActiveFocus(Qt.ShortcutFocusReason);
        field.cursorPosition = field.length;
    }

    implicitHeight: 48
    radius: height / 2
    color: Theme.surfaceContainerHigh
    border.width: field.activeFocus ? Metrics.focusRingWidth : 0
    border.color: Theme.primary

    MaterialIcon {
        id: searchIcon
        anchors.left: parent.left
        anchors.leftMargin: Metrics.pageMargin
        anchors.verticalCenter: parent.verticalCenter
        text: Icons.search
        color: Theme.onSurfaceVariant
    }

    // A bare input: the bar is its background, the label below its hint.
    TextInput {
        id: field
        objectName: "searchField"
        anchors.left: searchIcon.right
        anchors.leftMargin: Metrics.pageMargin
        anchors.right: trailingRow.left
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        font.pixelSize: Metrics.bodyLargeSize
        color: Theme.onSurface
        selectionColor: Theme.primary
        selectedTextColor: Theme.onPrimary
        selectByMouse: true
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.placeholderText
    }

    Label {
        objectName: "searchPlaceholder"
        anchors.left: field.left
        anchors.right: field.right
        anchors.verticalCenter: field.verticalCenter
        visible: field.length === 0 && field.preeditText.length === 0
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.placeholderText
        color: Theme.onSurfaceVariant
        font: field.font
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: "clearSearchButton"
            visible: field.length > 0
            iconText: Icons.close
            iconColor: Theme.onSurfaceVariant
            tip: qsTrId("clearSearch")
            onClicked: {
                field.clear();
                field.forceActiveFocus(Qt.ShortcutFocusReason);
            }
        }
    }
}
