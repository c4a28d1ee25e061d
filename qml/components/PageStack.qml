pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark.Services

// The window's screen stack. Escape and Alt+Left go back from a pushed page;
// an open dialog or drawer takes them first (it closes on Escape, and the
// shortcut waits while it is open). A page pushed gets the focus, on its
// first control when pushed from the keyboard; going back gives it to the
// control that opened the page (each page, a focus scope, keeps the one
// focused in it). The focus ring shows where the move came from the
// keyboard, never after a click.
StackView {
    id: root

    // The page and the depth the focus was last settled for.
    property Item settledPage: null
    property int settledDepth: 0

    function back() {
        if (root.depth > 1 && !root.busy)
            root.pop();
    }

    Shortcut {
        objectName: "backShortcut"
        sequences: ["Escape", "Alt+Left", "Back"]
        enabled: root.depth > 1
        onActivated: root.back()
    }

    // Once the page is in place: the view focuses the page itself meanwhile.
    onCurrentItemChanged: settleTimer.restart()
    onBusyChanged: settleTimer.restart()
    Timer {
        id: settleTimer
        interval: 0
        onTriggered: root.settleFocus()
    }

    function settleFocus() {
        const page = root.currentItem;
        if (!page || page === root.settledPage || root.busy)
            return;
        if (root.depth === root.settledDepth || root.settledDepth === 0) {
            // The first page, or one in the place of another.
            page.forceActiveFocus();
        } else if (root.depth > root.settledDepth) {
            root.focusPage(page);
        } else {
            KeyboardFocus.give(page);
            const opener = page.Window.activeFocusItem;
            if (opener && opener !== page)
                KeyboardFocus.give(opener);
        }
        root.settledPage = page;
        root.settledDepth = root.depth;
    }

    // The page's own focus item if it has one; else, from the keyboard, its
    // first control, so the ring says where the focus went.
    function focusPage(page: Item) {
        KeyboardFocus.give(page);
        const inner = page.Window.activeFocusItem;
        if (inner && inner !== page) {
            KeyboardFocus.give(inner);
            return;
        }
        if (!InputModality.keyboard)
            return;
        const first = page.nextItemInFocusChain(true);
        if (first && root.onCurrentPage(first))
            KeyboardFocus.give(first);
    }

    // The chain goes on outside the page when it has no control.
    function onCurrentPage(item: Item): bool {
        for (let parentItem = item; parentItem; parentItem = parentItem.parent) {
            if (parentItem === root.currentItem)
                return true;
        }
        return false;
    }
}
