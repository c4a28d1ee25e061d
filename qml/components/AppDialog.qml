import QtQuick
import QtQuick.Controls
import Huelark.Services

// A modal dialog in the middle of the window, in the program's look: its
// shadow and the scrim behind it are drawn without layer effects, so every
// scene-graph backend shows them. It shows its `title` (plain text) at the
// top and its `actions`, the buttons, right-aligned at the bottom; without
// a title or without actions that row takes no room.
Dialog {
    id: root
    // Its buttons, in order from the left.
    property alias actions: actionRow.data
    // Room above and below the buttons.
    property real actionsTopPadding: 12
    property real actionsBottomPadding: 12
    // Icon buttons after the title. A dialog that has any gets a title bar
    // of their height, shown while the title or one of them is.
    readonly property alias headerActions: headerActionRow

    parent: Overlay.overlay
    // Centred on whole pixels: at a half pixel the text would be blurred.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true

    // The focus is back in the page: closed from the keyboard, with its ring.
    onClosed: {
        const focused = root.parent ? root.parent.Window.activeFocusItem : null;
        if (focused)
            KeyboardFocus.give(focused);
    }

    Overlay.modal: Scrim {}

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

    header: Item {
        id: headerArea
        readonly property bool bar: headerActionRow.children.length > 0
        readonly property real topSpace: bar ? Math.round(8 + (56 - titleLabel.implicitHeight) / 2) : 24

        implicitHeight: root.title !== "" || headerActionRow.implicitWidth > 0
            ? (bar ? 64 : titleLabel.implicitHeight + 24 + Metrics.rowGap) : 0
        clip: true

        Label {
            id: titleLabel
            objectName: "title"
            x: 24
            y: headerArea.topSpace
            width: (headerArea.bar ? headerActionRow.x - Metrics.itemGap : headerArea.width - 24) - x
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Metrics.headlineSmallSize
            color: Theme.onSurface
        }
        Row {
            id: headerActionRow
            objectName: "headerActions"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: titleLabel.verticalCenter
        }
    }

    footer: Item {
        implicitHeight: actionRow.children.length > 0
            ? actionRow.implicitHeight + root.actionsTopPadding + root.actionsBottomPadding : 0

        Row {
            id: actionRow
            objectName: "actions"
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: root.actionsTopPadding
            spacing: Metrics.itemGap
        }
    }
}
