import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark.Services

// A page body laid out top to bottom inside the page margin. When the window
// is tall enough it fills the height (so a spacer with Layout.fillHeight can
// push the last items down); when it is too short it scrolls by wheel, drag
// or touch, and a control that gets keyboard focus is scrolled into view.
// In a wide window the content is a column of the readable width, centred.
Flickable {
    id: root
    default property alias content: column.data
    // The row of controls at the page's bottom, which notices keep clear of;
    // null for none.
    property Item bottomControls: null
    // For a page of text without controls: it takes the focus itself and
    // scrolls with the arrows, Page Up, Page Down, Home and End.
    property bool keyScrolling: false
    // The room around the content: the page margin, unless the page has its own.
    property real inset: Metrics.pageMargin

    readonly property Item focusedItem: root.Window.activeFocusItem

    // What it takes to show everything without scrolling, for a popup that sizes to it.
    implicitHeight: column.implicitHeight + 2 * root.inset
    contentWidth: root.width
    contentHeight: Math.max(root.height, column.implicitHeight + 2 * root.inset)
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    onFocusedItemChanged: root.reveal(root.focusedItem)

    activeFocusOnTab: root.keyScrolling
    Keys.enabled: root.keyScrolling
    Keys.onPressed: event => {
        const line = 48;
        const bottom = root.contentHeight - root.height;
        let target = root.contentY;
        switch (event.key) {
        case Qt.Key_Up:
            target -= line;
            break;
        case Qt.Key_Down:
            target += line;
            break;
        case Qt.Key_PageUp:
            target -= root.height - line;
            break;
        case Qt.Key_PageDown:
            target += root.height - line;
            break;
        case Qt.Key_Home:
            target = 0;
            break;
        case Qt.Key_End:
            target = bottom;
            break;
        default:
            return;
        }
        root.contentY = Math.max(0, Math.min(bottom, target));
        event.accepted = true;
    }

    // Scrolls just enough to show the whole of an item of this page.
    function reveal(item: Item) {
        if (!item || !root.holds(item))
            return;
        const top = item.mapToItem(root.contentItem, 0, 0).y - Metrics.pageMargin;
        const bottom = top + item.height + 2 * Metrics.pageMargin;
        if (top < root.contentY)
            root.contentY = Math.max(0, top);
        else if (bottom > root.contentY + root.height)
            root.contentY = Math.min(root.contentHeight - root.height, bottom - root.height);
    }

    function holds(item: Item): bool {
        for (let parentItem = item; parentItem; parentItem = parentItem.parent) {
            if (parentItem === column)
                return true;
        }
        return false;
    }

    ColumnLayout {
        id: column
        x: Math.round((root.width - column.width) / 2)
        y: root.inset
        width: Math.min(root.width - 2 * root.inset, Metrics.contentMaxWidth)
        height: root.contentHeight - 2 * root.inset
        spacing: 0
    }
}
