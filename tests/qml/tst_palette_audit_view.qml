import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The accessibility view of the detail page and of the generator: the pair
// matrix in the rows' and columns' own colors with both measures and the
// level, the colors that collide per deficiency, arrow keys across the
// cells, both languages, and a generator's view following its seed.
TestCase {
    id: testCase
    name: "PaletteAuditView"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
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
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    // Red, green, orange and white as color entries, and a pair whose text
    // is white again: four distinct colors.
    function signalPalette() {
        const color = (name, hex) => ({ name: name, color: parseInt("FF" + hex, 16) });
        return JSON.stringify([color("Red", "F44336"), color("Green", "4CAF50"), color("Orange", "FF9800"),
                               { type: "pair", name: "On red", bg: 0xFFF44336, fg: 0xFFFFFFFF, ratio: 3.68 }]);
    }

    function openAudit(jsonData) {
        const page = createTemporaryObject(pageComponent, testCase,
            { paletteKey: TestStore.add("Signals", jsonData), width: testCase.width, height: testCase.height });
        verify(page !== null);
        const button = findChild(page.header, "accessibilityButton");
        compare(button.Accessible.name, "Accessibility");
        mouseClick(button);
        verify(findChild(page, "auditView").visible);
        verify(!findChild(page, "entryList").visible);
        return page;
    }

    function cell(view, index) {
        const found = findChild(view, "cell" + index);
        verify(found !== null, "cell " + index);
        return found;
    }

    function test_theMatrixShowsEveryPairInItsOwnColors() {
        const page = openAudit(signalPalette());
        const view = findChild(page, "auditView");
        compare(view.count, 4);
        // Row 0 (red) as text on column 3 (white).
        const redOnWhite = cell(view, 3);
        compare(redOnWhite.backgroundColor, Qt.color("#ffffff"));
        compare(redOnWhite.textColor, Qt.color("#f44336"));
        compare(redOnWhite.ratio, ColorTools.ratioText(redOnWhite.wcag));
        compare(redOnWhite.ratio, "3.68");
        compare(redOnWhite.mark, "Large");
        compare(redOnWhite.Accessible.name, "#F44336 on #FFFFFF: ratio 3.68 to 1, Lc " + redOnWhite.lc + ", Large");
        // And the other way round: the same ratio, the reversed Lc.
        const whiteOnRed = cell(view, 12);
        compare(whiteOnRed.wcag, redOnWhite.wcag);
        verify(whiteOnRed.apca < 0 && redOnWhite.apca > 0);
        compare(cell(view, 5).diagonal, true);
        compare(cell(view, 5).Accessible.name, "#4CAF50");
    }

    function test_collisionsAreListedPerDeficiency() {
        const page = openAudit(signalPalette());
        const view = findChild(page, "auditView");
        const protan = findChild(view, "collisions0");
        const deutan = findChild(view, "collisions1");
        const tritan = findChild(view, "collisions2");
        compare(findChild(deutan, "deficiencyName").text, "Deuteranomaly");
        verify(!findChild(deutan, "noCollisions").visible);
        compare(findChild(deutan, "collision").Accessible.name, "#F44336 and #4CAF50");
        compare(findChild(protan, "collision").Accessible.name, "#4CAF50 and #FF9800");
        verify(findChild(tritan, "noCollisions").visible);
        compare(findChild(tritan, "noCollisions").text, "No collisions");
    }

    function test_arrowKeysMoveBetweenCells() {
        const page = openAudit(signalPalette());
        const view = findChild(page, "auditView");
        cell(view, 0).forceActiveFocus();
        keyClick(Qt.Key_Right);
        verify(cell(view, 1).activeFocus);
        keyClick(Qt.Key_Down);
        verify(cell(view, 5).activeFocus);
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_Up);
        verify(cell(view, 0).activeFocus);
        keyClick(Qt.Key_Up); // the edge: nothing above
        verify(cell(view, 0).activeFocus);
    }

    function test_aPaletteWithoutColorsSaysSo() {
        const page = openAudit(JSON.stringify([{ type: "message", text: "Choose a second color." }]));
        const view = findChild(page, "auditView");
        verify(findChild(view, "noColors").visible);
        verify(!findChild(view, "matrixScroller").visible);
    }

    function test_theViewFollowsTheLanguageAndGoesBack() {
        const page = openAudit(signalPalette());
        useLanguage("it");
        const view = findChild(page, "auditView");
        compare(findChild(findChild(view, "collisions3"), "deficiencyName").text, "Acromatopsia");
        compare(cell(view, 3).mark, "Grande");
        const button = findChild(page.header, "accessibilityButton");
        compare(button.Accessible.name, "Mostra i colori");
        mouseClick(button);
        verify(findChild(page, "entryList").visible);
        verify(!findChild(page, "auditView").visible);
    }

    // Wider than the page: the arrow keys bring the focused cell into view.
    function test_arrowKeysScrollAWideMatrix() {
        const colors = [];
        for (let i = 0; i < 12; ++i)
            colors.push({ name: "C" + i, color: 0xFF000000 + i * 0x151515 });
        const page = openAudit(JSON.stringify(colors));
        const view = findChild(page, "auditView");
        const scroller = findChild(view, "matrixScroller");
        verify(scroller.contentWidth > scroller.width);
        cell(view, 0).forceActiveFocus();
        for (let i = 0; i < 11; ++i)
            keyClick(Qt.Key_Right);
        verify(cell(view, 11).activeFocus);
        const last = cell(view, 11);
        const left = last.mapToItem(scroller, 0, 0).x;
        verify(left >= 0 && left + last.width <= scroller.width, "the last cell is in view");
    }

    function test_theGeneratorsViewFollowsItsSeedInPlace() {
        const page = createTemporaryObject(generatorComponent, testCase,
            { width: testCase.width, height: testCase.height, initialColor: "#2196f3" });
        const audit = findChild(page, "audit");
        compare(audit.colorCount, 0); // nothing audited while hidden
        mouseClick(findChild(page.header, "accessibilityButton"));
        const view = findChild(page, "auditView");
        verify(view.visible);
        verify(!findChild(page, "entryList").visible);
        const count = view.count;
        verify(count > 2);
        const first = cell(view, 1);
        const before = String(first.textColor);
        findChild(page, "generator").seedColor = "#f44336";
        compare(view.count, count);
        // The same delegate shows the new colors: the matrix changed in place.
        compare(cell(view, 1), first);
        verify(String(first.textColor) !== before);
    }
}
