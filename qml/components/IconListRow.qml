import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark.Services

// A list row: an optional icon, a title with an optional line under it, and an
// optional trailing control. Pressable with the mouse and from the keyboard
// (Return, Enter, Space) unless it only holds a control of its own.
AbstractButton {
    id: root
    property string iconText
    property string title
    property string subtitle
    property bool pressable: true
    property alias trailingContent: trailing.data

    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(root.subtitle !== "" ? 72 : 56, row.implicitHeight + topPadding + bottomPadding)
    leftPadding: Metrics.pageMargin
    rightPadding: Metrics.pageMargin
    focusPolicy: root.pressable ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: root.pressable
    Accessible.name: root.title
    Accessible.description: root.subtitle
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // A plain child rather than the content item, so the trailing slot can be
    // filled from outside.
    contentItem: null
    RowLayout {
        id: row
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: root.availableHeight
        spacing: Metrics.pageMargin * 2
        MaterialIcon {
            visible: root.iconText !== ""
            text: root.iconText
            color: Theme.listIcon
        }
        Column {
            Layout.fillWidth: true
            Label {
                objectName: "title"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.title
                color: Theme.listText
                font.pixelSize: Metrics.bodyLargeSize
            }
            Label {
                objectName: "subtitle"
                visible: root.subtitle !== ""
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.subtitle
                color: Theme.onSurfaceVariant
                font.pixelSize: Metrics.bodyMediumSize
            }
        }
        Item {
            id: trailing
            Layout.preferredWidth: childrenRect.width
            Layout.preferredHeight: childrenRect.height
        }
    }
    // Our own state layer: the style's ripple needs layer effects.
    background: Item {
        StateLayer {
            control: root
            visible: root.pressable
            color: Theme.onSurface
        }
        FocusRing {
            control: root
            inside: true
        }
    }
}
