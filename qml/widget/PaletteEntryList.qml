pragma ComponentBehavior: Bound
import QtQuick

// A list of palette rows (PaletteEntryDelegates) that the keyboard walks:
// from a focused row, Up and Down go to the next row that takes the focus,
// Page Up and Page Down a screenful away, Home and End to the first and the
// last; the row reached scrolls into view.
ListView {
    id: root

    Keys.onPressed: event => {
        const current = root.focusedIndex();
        if (current < 0)
            return;
        const rowHeight = Math.max(1, root.itemAtIndex(current).height);
        const page = Math.max(1, Math.floor(root.height / rowHeight) - 1);
        switch (event.key) {
        case Qt.Key_Up:
            root.focusRow(current - 1, -1);
            break;
        case Qt.Key_Down:
            root.focusRow(current + 1, 1);
            break;
        case Qt.Key_PageUp:
            root.focusRow(Math.max(0, current - page), -1);
            break;
        case Qt.Key_PageDown:
            root.focusRow(Math.min(root.count - 1, current + page), 1);
            break;
        case Qt.Key_Home:
            root.focusRow(0, 1);
            break;
        case Qt.Key_End:
            root.focusRow(root.count - 1, -1);
            break;
        default:
            return;
        }
        event.accepted = true;
    }

    // The index of the row holding the focus; -1 for none.
    function focusedIndex(): int {
        const focused = root.Window.activeFocusItem;
        for (let item = focused; item; item = item.parent) {
            if (item.parent === root.contentItem)
                return root.indexAt(item.x + 1, item.y + 1);
        }
        return -1;
    }

    // Focuses the first row from `index` on, going by `direction`, that takes
    // the focus (headers, gaps and messages do not); nothing past the ends.
    function focusRow(index: int, direction: int) {
        for (let at = index; at >= 0 && at < root.count; at += direction) {
            root.positionViewAtIndex(at, ListView.Contain);
            const row = root.itemAtIndex(at);
            if (row && row.activeFocusOnTab) {
                row.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
    }
}
