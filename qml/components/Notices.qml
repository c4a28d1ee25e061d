pragma Singleton
import QtQuick

// The application-wide notice queue: one notice shows at a time, later ones
// wait their turn. A notice outlives the screen that asked for it.
QtObject {
    id: root

    readonly property int defaultDuration: 4000
    // The notice on screen: { text, duration, floating, actionLabel, action }, or null.
    property var current: null
    property var pending: []

    // options: duration (ms), floating (bool), actionLabel (string), action (function)
    function show(text, options) {
        const opts = options || {};
        const notice = {
            text: text,
            duration: opts.duration || root.defaultDuration,
            floating: !!opts.floating,
            actionLabel: opts.actionLabel || "",
            action: opts.action || null
        };
        if (root.current === null)
            root.current = notice;
        else
            root.pending = root.pending.concat([notice]);
    }

    // Ends the notice on screen; runs its action first when asked to.
    function dismiss(runAction) {
        const ending = root.current;
        if (ending === null)
            return;
        if (runAction && ending.action)
            ending.action();
        root.current = null;
        if (root.pending.length > 0) {
            root.current = root.pending[0];
            root.pending = root.pending.slice(1);
        }
    }
}
