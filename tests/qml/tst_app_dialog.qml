import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services

// AppDialog's title and buttons, and the share sheet's Close among them.
TestCase {
    id: testCase
    name: "AppDialog"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: withActions
        AppDialog {
            width: 300
            actions: [
                TextButton {
                    objectName: "first"
                    text: "First"
                },
                ElevatedButton {
                    objectName: "second"
                    text: "Second"
                }
            ]
            Item {
                implicitHeight: 40
            }
        }
    }

    Component {
        id: withoutActions
        AppDialog {
            width: 300
            Item {
                implicitHeight: 40
            }
        }
    }

    Component {
        id: shareSheet
        ShareSheet {}
    }

    function opened(component, properties) {
        const dialog = createTemporaryObject(component, testCase, properties);
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_titleAndActions_data() {
        return [
            { tag: "title and buttons", component: withActions, title: "Rename", header: true, footer: true },
            { tag: "buttons only", component: withActions, title: "", header: false, footer: true },
            { tag: "title only", component: withoutActions, title: "Rename", header: true, footer: false },
            { tag: "neither", component: withoutActions, title: "", header: false, footer: false }
        ];
    }

    function test_titleAndActions(data) {
        const dialog = opened(data.component, { title: data.title });
        compare(dialog.header.height > 0, data.header);
        compare(findChild(dialog.header, "title").text, data.title);
        compare(dialog.footer.height > 0, data.footer);
        if (!data.footer)
            return;
        // In the order given, ending 24 from the right edge.
        const first = findChild(dialog.footer, "first");
        const second = findChild(dialog.footer, "second");
        verify(first.mapToItem(dialog.footer, 0, 0).x + first.width <= second.mapToItem(dialog.footer, 0, 0).x);
        compare(second.mapToItem(dialog.footer, 0, 0).x + second.width, dialog.footer.width - 24);
    }

    function test_shareSheetCloseIsATextButton_data() {
        return [
            { tag: "Space", key: Qt.Key_Space },
            { tag: "Return", key: Qt.Key_Return }
        ];
    }

    function test_shareSheetCloseIsATextButton(data) {
        const sheet = opened(shareSheet);
        const close = findChild(sheet.footer, "close");
        compare(close.text, "Close");
        close.forceActiveFocus(Qt.TabFocusReason);
        verify(findChild(close, "focusRing").visible, "the focus ring shows");
        keyClick(data.key);
        tryCompare(sheet, "visible", false);
    }
}
