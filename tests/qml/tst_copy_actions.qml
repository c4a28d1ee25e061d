import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// Copying a palette's codes: a color row copies its code on a click, Return,
// Space and Ctrl+C; a contrast pair offers both codes in a menu opened by a
// right-click, the Menu key, a click or Return. Each copy says so in a
// notice, in the language in effect.
TestCase {
    id: testCase
    name: "CopyActions"
    width: 400
    height: 600
    visible: true
    when: windowShown

    Component {
        id: colorRowComponent
        ColorDetailRow {
            width: 360
            name: "Primary"
            color: "#802196f3"
        }
    }

    Component {
        id: pairRowComponent
        ContrastPairRow {
            width: 360
            name: "Primary"
            bgColor: "#2196f3"
            fgColor: "#ffeb3b"
            ratio: 7.25
        }
    }

    Component {
        id: detailComponent
        PaletteDetailPage {}
    }
    Component {
        id: generatorComponent
        PaletteGeneratorPage {}
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    function useLanguage(code) {
        if (LocaleProvider.currentLocaleString() === code)
            return;
        localeSpy.clear();
        LocaleProvider.setLocale(code);
        localeSpy.wait();
    }

    function init() {
        useLanguage("en");
        Clipboard.setText("");
    }

    function cleanup() {
        while (NoticeQueue.showing)
            NoticeQueue.dismiss();
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function focused(component) {
        const row = createTemporaryObject(component, testCase);
        row.forceActiveFocus(Qt.TabFocusReason);
        verify(row.activeFocus);
        return row;
    }

    function test_colorRowCopiesTheCodeItShows_data() {
        return [
            { tag: "click", language: "en", act: row => mouseClick(row), notice: "Code #2196F3 copied!" },
            { tag: "Return", language: "en", act: () => keyClick(Qt.Key_Return), notice: "Code #2196F3 copied!" },
            { tag: "Space", language: "en", act: () => keyClick(Qt.Key_Space), notice: "Code #2196F3 copied!" },
            { tag: "Ctrl+C", language: "en", act: () => keySequence(StandardKey.Copy), notice: "Code #2196F3 copied!" },
            { tag: "Ctrl+C, it", language: "it", act: () => keySequence(StandardKey.Copy), notice: "Codice #2196F3 copiato!" }
        ];
    }

    // Alpha is left out, as on the card.
    function test_colorRowCopiesTheCodeItShows(data) {
        useLanguage(data.language);
        const row = focused(colorRowComponent);
        data.act(row);
        compare(Clipboard.text(), "#2196F3");
        compare(NoticeQueue.text, data.notice);
    }

    function test_otherKeysOnAColorRowCopyNothing() {
        focused(colorRowComponent);
        keyClick(Qt.Key_C);
        keyClick(Qt.Key_A, Qt.ControlModifier);
        compare(Clipboard.text(), "");
        verify(!NoticeQueue.showing);
    }

    function test_pairMenuOpensByPointerAndKeyboard_data() {
        return [
            { tag: "right-click", open: row => mouseClick(row, 100, 60, Qt.RightButton), at: [100, 60] },
            { tag: "click", open: row => mouseClick(row, 120, 70), at: [120, 70] },
            // From the keyboard, at the card's top start corner.
            { tag: "Menu key", open: () => keyClick(Qt.Key_Menu), at: [0, 8] },
            { tag: "Return", open: () => keyClick(Qt.Key_Return), at: [0, 8] },
            { tag: "Space", open: () => keyClick(Qt.Key_Space), at: [0, 8] }
        ];
    }

    function test_pairMenuOpensByPointerAndKeyboard(data) {
        const row = focused(pairRowComponent);
        data.open(row);
        tryVerify(() => row.copyMenu.opened);
        compare([row.copyMenu.x, row.copyMenu.y], data.at);
        // Nothing is copied until an item is chosen.
        compare(Clipboard.text(), "");
        keyClick(Qt.Key_Escape);
        tryVerify(() => !row.copyMenu.visible);
        compare(Clipboard.text(), "");
        verify(!NoticeQueue.showing);
    }

    function test_pairMenuCopiesEitherCode_data() {
        return [
            { tag: "background, en", language: "en", index: 0, code: "#2196F3",
                items: ["Copy background #2196F3", "Copy text #FFEB3B"], notice: "Code #2196F3 copied!" },
            { tag: "text, en", language: "en", index: 1, code: "#FFEB3B",
                items: ["Copy background #2196F3", "Copy text #FFEB3B"], notice: "Code #FFEB3B copied!" },
            { tag: "text, it", language: "it", index: 1, code: "#FFEB3B",
                items: ["Copia lo sfondo #2196F3", "Copia il testo #FFEB3B"], notice: "Codice #FFEB3B copiato!" }
        ];
    }

    function test_pairMenuCopiesEitherCode(data) {
        useLanguage(data.language);
        const row = focused(pairRowComponent);
        mouseClick(row, 100, 40, Qt.RightButton);
        const menu = row.copyMenu;
        tryVerify(() => menu.opened);
        compare(menu.count, 2);
        compare([menu.itemAt(0).text, menu.itemAt(1).text], data.items);
        mouseClick(menu.itemAt(data.index));
        tryVerify(() => !menu.visible);
        compare(Clipboard.text(), data.code);
        compare(NoticeQueue.text, data.notice);
    }

    // The arrows walk the items and Return picks one, the menu having
    // opened from the keyboard.
    function test_pairMenuByKeyboardAlone_data() {
        return [
            { tag: "first", downs: 1, code: "#2196F3" },
            { tag: "second", downs: 2, code: "#FFEB3B" }
        ];
    }

    function test_pairMenuByKeyboardAlone(data) {
        const row = focused(pairRowComponent);
        keyClick(Qt.Key_Menu);
        tryVerify(() => row.copyMenu.opened);
        for (let i = 0; i < data.downs; ++i)
            keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryVerify(() => !row.copyMenu.visible);
        compare(Clipboard.text(), data.code);
        // The keyboard carries on from the row.
        tryVerify(() => row.activeFocus);
    }

    // The rows as the screens list them: a click on a listed row copies,
    // the list's own handling of the pointer notwithstanding.
    function test_listedRowsCopy_data() {
        return [
            { tag: "detail page", page: () => createTemporaryObject(detailComponent, testCase, {
                    paletteKey: TestStore.add("Blues", JSON.stringify([{ name: "Primary", color: 0xFF1E88E5 }])),
                    width: testCase.width, height: testCase.height }) },
            { tag: "generator", page: () => createTemporaryObject(generatorComponent, testCase, {
                    initialColor: "#1e88e5", width: testCase.width, height: testCase.height }) }
        ];
    }

    function test_listedRowsCopy(data) {
        const page = data.page();
        const list = findChild(page, "entryList");
        tryVerify(() => list.itemAtIndex(0) !== null);
        const row = list.itemAtIndex(0);
        mouseClick(row);
        compare(Clipboard.text(), row.code);
        compare(NoticeQueue.text, "Code " + row.code + " copied!");
    }
}
