pragma Singleton
import QtQuick
import QtQuick.Templates as T
import Huelark.Services

// Moves the focus where an action leaves it, showing the focus ring when the
// action came from the keyboard and hiding it after a click, also on a
// control that had the focus already.
QtObject {
    function give(item: Item) {
        const reason = InputModality.keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason;
        item.forceActiveFocus(reason);
        const control = item as T.Control;
        if (control)
            control.focusReason = reason;
    }
}
