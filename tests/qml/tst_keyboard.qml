import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The program worked from the keyboard, in the real window: Escape and
// Alt+Left go back (after closing what is open over the page), the focus
// comes back where the page was opened from, and the ring shows after every
// keyboard move but never after a click. Sliders, the palette lists and the
// licence text answer the page keys.
TestCase {
    id: testCase
    name: "Keyboard"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    Component {
        id: hueComponent
        HueSlider {
            property int moves: 0
            onMoved: ++moves
        }
    }

    Component {
        id: opacityComponent
        OpacitySlider {
            property int moves: 0
            color: "red"
            onMoved: ++moves
        }
    }

    property var window
    property var stack
    property var home
    property var drawer
    property var menuButton

    function initTestCase() {
        window = mainComponent.createObject(testCase);
        window.width = 440;
        window.height = 860;
        stack = findChild(window, "stack");
        const handOver = findChild(findChild(window, "splash"), "handOver");
        tryVerify(() => handOver.running, 5000, "the splash screen's first frame");
        TestClock.advanceBy(2000);
        tryVerify(() => {
            const page = findChild(window, "homePage");
            return page !== null && stack.currentItem === page && !stack.busy;
        });
        home = findChild(window, "homePage");
        drawer = findChild(home, "drawer");
        menuButton = findChild(home.header, "leadingButton");
        window.requestActivate();
        tryVerify(() => window.active);
    }

    function cleanupTestCase() {
        window.destroy();
    }

    function cleanup() {
        while (stack.depth > 1)
            stack.pop(null, StackView.Immediate);
        drawer.close();
        tryCompare(drawer, "visible", false);
        tryCompare(stack, "busy", false);
    }

    // The control reached with Tab, as a keyboard user gets there.
    function tabTo(control) {
        control.forceActiveFocus(Qt.TabFocusReason);
        control.focusReason = Qt.TabFocusReason;
        verify(control.visualFocus);
    }

    function tabToMenuButton() {
        tabTo(menuButton);
    }

    // From the menu button, the drawer entry `entryName` chosen by keyboard.
    function openByKeyboard(entryName, downs) {
        tabToMenuButton();
        keyClick(Qt.Key_Space);
        tryCompare(drawer, "opened", true);
        for (let i = 0; i < downs; ++i)
            keyClick(Qt.Key_Down);
        verify(findChild(drawer.contentItem, entryName).visualFocus);
        keyClick(Qt.Key_Return);
        tryCompare(stack, "depth", 2);
        tryVerify(() => stack.settledPage === stack.currentItem);
        return stack.currentItem;
    }

    function test_theDrawerShowsWhereTheKeyboardIs() {
        tabToMenuButton();
        keyClick(Qt.Key_Return);
        tryCompare(drawer, "opened", true);
        const first = findChild(drawer.contentItem, "generatorEntry");
        tryVerify(() => first.visualFocus);
        keyClick(Qt.Key_Escape);
        tryCompare(drawer, "visible", false);
        verify(menuButton.activeFocus);
        verify(menuButton.visualFocus);
        compare(stack.depth, 1);
    }

    function test_aClickShowsNoRing() {
        mouseClick(menuButton);
        tryCompare(drawer, "opened", true);
        const first = findChild(drawer.contentItem, "generatorEntry");
        verify(first.activeFocus);
        verify(!first.visualFocus);
        mouseClick(findChild(drawer.contentItem, "settingsEntry"));
        tryCompare(stack, "depth", 2);
        tryCompare(stack, "busy", false);
        mouseClick(findChild(stack.currentItem.header, "leadingButton"));
        tryCompare(stack, "depth", 1);
        tryVerify(() => menuButton.activeFocus && stack.settledPage === home);
        verify(!menuButton.visualFocus);
    }

    function test_backKeysReturnToTheOpener_data() {
        return [
            { tag: "escape, settings", key: Qt.Key_Escape, entry: "settingsEntry", downs: 4 },
            { tag: "alt+left, my palettes", key: Qt.Key_Left, modifiers: Qt.AltModifier, entry: "historyEntry", downs: 2 },
            { tag: "escape, about", key: Qt.Key_Escape, entry: "aboutEntry", downs: 5 },
            { tag: "alt+left, generator", key: Qt.Key_Left, modifiers: Qt.AltModifier, entry: "generatorEntry", downs: 0 },
            { tag: "escape, color formats", key: Qt.Key_Escape, entry: "formatsEntry", downs: 1 },
            { tag: "escape, contrast", key: Qt.Key_Escape, entry: "contrastEntry", downs: 3 },
        ];
    }

    function test_backKeysReturnToTheOpener(data) {
        const page = openByKeyboard(data.entry, data.downs);
        // Pushed from the keyboard: the ring is on the page's own focus
        // control (about: its first row), else on its first one; a text
        // field shows its focus by its outline whenever it has it.
        const focused = window.activeFocusItem;
        verify(focused.visualFocus || "cursorPosition" in focused, String(focused));
        let inPage = focused;
        while (inPage && inPage !== page)
            inPage = inPage.parent;
        compare(inPage, page);
        keyClick(data.key, data.modifiers || Qt.NoModifier);
        tryCompare(stack, "depth", 1);
        tryVerify(() => menuButton.activeFocus && menuButton.visualFocus, 1000, String(window.activeFocusItem));
    }

    // Two levels down and back: each level gives the focus to its opener.
    function test_backFromALicenceText() {
        const about = openByKeyboard("aboutEntry", 5);
        const licensesRow = findChild(about, "licensesRow");
        tabTo(licensesRow);
        keyClick(Qt.Key_Return);
        const box = findChild(about, "aboutBox");
        tryCompare(box, "opened", true);
        // The box is a dialog: Escape closes it and leaves the page, with
        // the ring back on the row.
        keyClick(Qt.Key_Escape);
        tryCompare(box, "visible", false);
        compare(stack.depth, 2);
        verify(licensesRow.visualFocus);
        keyClick(Qt.Key_Return);
        tryCompare(box, "opened", true);
        tabTo(findChild(box, "viewLicensesButton"));
        keyClick(Qt.Key_Return);
        tryCompare(stack, "depth", 3);
        tryCompare(stack, "busy", false);
        const licenses = stack.currentItem;
        const list = findChild(licenses, "componentList");
        tryVerify(() => list.currentItem !== null);
        tabTo(list.currentItem);
        const opener = list.currentItem;
        keyClick(Qt.Key_Return);
        tryCompare(stack, "depth", 4);
        tryCompare(stack, "busy", false);

        // The text has the focus, shown, and scrolls with the page keys.
        const scroller = findChild(stack.currentItem, "licenseScroller");
        tryVerify(() => scroller.activeFocus);
        verify(findChild(stack.currentItem, "licenseFocusRing").visible);
        verify(scroller.contentHeight > 2 * scroller.height, scroller.contentHeight);
        compare(scroller.contentY, 0);
        const bottom = scroller.contentHeight - scroller.height;
        const steps = [
            { key: Qt.Key_Down, y: 48 },
            { key: Qt.Key_PageDown, y: 48 + scroller.height - 48 },
            { key: Qt.Key_Up, y: scroller.height - 48 },
            { key: Qt.Key_End, y: bottom },
            { key: Qt.Key_Down, y: bottom },
            { key: Qt.Key_PageUp, y: bottom - scroller.height + 48 },
            { key: Qt.Key_Home, y: 0 },
            { key: Qt.Key_Up, y: 0 },
        ];
        for (const step of steps) {
            keyClick(step.key);
            compare(scroller.contentY, step.y, "after key " + step.key);
        }

        keyClick(Qt.Key_Escape);
        tryCompare(stack, "depth", 3);
        tryVerify(() => opener.activeFocus && opener.visualFocus);
        keyClick(Qt.Key_Left, Qt.AltModifier);
        tryCompare(stack, "depth", 2);
        // Opened from the box, which is gone: the row under it.
        tryVerify(() => licensesRow.activeFocus && licensesRow.visualFocus);
        keyClick(Qt.Key_Escape);
        tryCompare(stack, "depth", 1);
        tryVerify(() => menuButton.visualFocus);
        // Nothing to go back to: the home page stays.
        keyClick(Qt.Key_Escape);
        compare(stack.depth, 1);
    }

    // Escape closes the dialog over a page first; the next Escape goes back.
    function test_escapeClosesADialogBeforeGoingBack() {
        const page = openByKeyboard("generatorEntry", 0);
        const seedRow = findChild(page, "seedRow");
        tabTo(seedRow);
        keyClick(Qt.Key_Return);
        const picker = findChild(page, "picker");
        tryCompare(picker, "opened", true);
        keyClick(Qt.Key_Left, Qt.AltModifier); // not while the picker is open
        keyClick(Qt.Key_Escape);
        tryCompare(picker, "visible", false);
        compare(stack.depth, 2);
        keyClick(Qt.Key_Escape);
        tryCompare(stack, "depth", 1);
    }

    // Home, End, Page Up and Page Down on a focused row of the generator's
    // list: the focus goes to the row that takes it, and that row is in view.
    function test_theGeneratorListAnswersThePageKeys() {
        window.height = 560;
        const page = openByKeyboard("generatorEntry", 0);
        const list = findChild(page, "entryList");
        tryVerify(() => list.count > 4);
        verify(list.contentHeight > list.height);
        const focusedRow = () => list.focusedIndex();
        const inView = index => {
            const row = list.itemAtIndex(index);
            return row !== null && row.y >= list.contentY - 0.5
                && row.y + row.height <= list.contentY + list.height + 0.5;
        };
        let first = 0;
        while (!list.itemAtIndex(first).activeFocusOnTab)
            ++first;
        tabTo(list.itemAtIndex(first));

        keyClick(Qt.Key_End);
        const last = focusedRow();
        verify(last > first);
        verify(window.activeFocusItem.visualFocus);
        verify(inView(last));
        verify(list.contentY > 0);
        keyClick(Qt.Key_PageUp);
        const up = focusedRow();
        verify(up < last && up > first, up);
        verify(inView(up));
        keyClick(Qt.Key_Home);
        compare(focusedRow(), first);
        verify(inView(first));
        keyClick(Qt.Key_PageDown);
        verify(focusedRow() > first, focusedRow());
        verify(inView(focusedRow()));
        const down = focusedRow();
        keyClick(Qt.Key_Up);
        verify(focusedRow() < down, focusedRow());
        window.height = 860;
    }

    function test_slidersTakeThePageKeys_data() {
        // RGB sliders step 1 in 0..255: a page is 26.
        return [
            { tag: "end", key: Qt.Key_End, from: 100, to: 255 },
            { tag: "home", key: Qt.Key_Home, from: 100, to: 0 },
            { tag: "page up", key: Qt.Key_PageUp, from: 100, to: 126 },
            { tag: "page down", key: Qt.Key_PageDown, from: 100, to: 74 },
            { tag: "page up at the end", key: Qt.Key_PageUp, from: 250, to: 255 },
        ];
    }

    function test_slidersTakeThePageKeys(data) {
        home.currentIndex = 1;
        let slider = null;
        tryVerify(() => (slider = findChild(home, "sliderG")) !== null);
        ColorService.setChannel(ColorService.Green, data.from);
        tabTo(slider);
        keyClick(data.key);
        compare(ColorService.channels[ColorService.Green], data.to);
        compare(findChild(home, "valueG").text, String(data.to));
        home.currentIndex = 0;
    }

    // The picker's own sliders: a page is a tenth of the range in steps.
    function test_thePickerSlidersTakeThePageKeys_data() {
        return [
            { tag: "hue page up", component: hueComponent, from: 100, key: Qt.Key_PageUp, to: 136 },
            { tag: "hue page down", component: hueComponent, from: 100, key: Qt.Key_PageDown, to: 64 },
            { tag: "hue home", component: hueComponent, from: 100, key: Qt.Key_Home, to: 0 },
            { tag: "hue end", component: hueComponent, from: 100, key: Qt.Key_End, to: 360 },
            { tag: "hue end at the end", component: hueComponent, from: 360, key: Qt.Key_End, to: 360, moves: 0 },
            { tag: "opacity page up", component: opacityComponent, from: 0.5, key: Qt.Key_PageUp, to: 0.6 },
            { tag: "opacity page down near 0", component: opacityComponent, from: 0.05, key: Qt.Key_PageDown, to: 0 },
        ];
    }

    function test_thePickerSlidersTakeThePageKeys(data) {
        const slider = createTemporaryObject(data.component, window.contentItem, { value: data.from });
        slider.forceActiveFocus(Qt.TabFocusReason);
        keyClick(data.key);
        fuzzyCompare(slider.value, data.to, 1e-9);
        compare(slider.moves, data.moves === undefined ? 1 : data.moves);
    }
}
