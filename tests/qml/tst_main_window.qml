import QtQuick
import QtQuick.Window
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    // The splash screen's two seconds, from its first frame on the clock.
    function passSplash(window) {
        const handOver = findChild(findChild(window, "splash"), "handOver");
        tryVerify(() => handOver.running, 5000, "the splash screen's first frame");
        TestClock.advanceBy(2000);
    }

    function test_opensAtASizeThatFitsTheScreenAndShowsTheHomePage() {
        const window = createTemporaryObject(mainComponent, testCase);
        const screen = window.Screen;
        verify(window.width <= screen.desktopAvailableWidth, window.width + " wide");
        verify(window.height + Metrics.windowFrameAllowance <= screen.desktopAvailableHeight, window.height + " high");
        verify(window.minimumWidth <= window.width);
        verify(window.minimumHeight <= window.height);
        verify(window.width >= Math.min(Metrics.windowWidth, screen.desktopAvailableWidth));
        verify(window.height >= Math.min(Metrics.windowHeight, screen.desktopAvailableHeight - Metrics.windowFrameAllowance));

        // And the splash screen gives way to the home page in it.
        passSplash(window);
        tryVerify(() => {
            const home = findChild(window, "homePage");
            return home !== null && home.visible;
        });
    }

    // A notice left by a failed case would stand in the next one's way.
    function init() {
        while (NoticeQueue.showing)
            NoticeQueue.dismiss();
    }

    function openHome(window) {
        passSplash(window);
        tryVerify(() => {
            const home = findChild(window, "homePage");
            return home !== null && home.visible;
        });
        return findChild(window, "homePage");
    }

    function windowY(item) {
        return item.mapToItem(null, 0, 0).y;
    }

    // The notice floats above the page's bottom row: the row stays where the
    // pointer left it and is not covered, whatever the notice's length.
    function verifyNoticeAboveStill(window, button, topBefore) {
        const bar = findChild(window, "noticeBar");
        tryVerify(() => bar.visible && bar.height > 0);
        compare(windowY(button), topBefore);
        const noticeBottom = windowY(bar) + bar.height;
        verify(noticeBottom <= topBefore, "notice ends at " + noticeBottom + ", button starts at " + topBefore);
        NoticeQueue.dismiss();
        tryCompare(bar, "visible", false);
    }

    function test_aNoticeFloatsAboveTheBottomButtonOfATab_data() {
        return [
            { tag: "short", text: "Code #1E88E5 copied!" },
            { tag: "a path to read", text: "The preferences could not be read and were reset. The damaged copy is "
              + "kept in /home/someone/.local/share/Huelark/preferences.json.damaged-20260101-000000" },
        ];
    }

    function test_aNoticeFloatsAboveTheBottomButtonOfATab(data) {
        const window = createTemporaryObject(mainComponent, testCase);
        window.width = 440;
        window.height = 860;
        const home = openHome(window);
        const button = findChild(home, "createPaletteButton");
        const top = windowY(button);
        verify(top + button.height <= window.height);
        NoticeQueue.show(data.text, { duration: 60000 });
        verifyNoticeAboveStill(window, button, top);
    }

    // In a window too short for the tab, the button comes into view under
    // the notice as the page scrolls; the notice moves up to stay clear.
    function test_aNoticeStaysClearOfAButtonScrolledIntoView() {
        const window = createTemporaryObject(mainComponent, testCase);
        window.width = Metrics.windowMinimumWidth;
        window.height = Metrics.windowMinimumHeight;
        const home = openHome(window);
        const button = findChild(home, "createPaletteButton");
        let page = button.parent;
        while (!(page.contentY !== undefined && page.contentHeight !== undefined))
            page = page.parent;
        verify(page.contentHeight > page.height);
        page.contentY = 0;
        NoticeQueue.show("Code #1E88E5 copied!", { duration: 60000 });
        const bar = findChild(window, "noticeBar");
        tryVerify(() => bar.visible && bar.height > 0);
        page.contentY = page.contentHeight - page.height;
        const buttonTop = windowY(button);
        verify(buttonTop + button.height <= window.height);
        tryVerify(() => windowY(bar) + bar.height <= buttonTop, 1000,
                  "notice ends at " + (windowY(bar) + bar.height) + ", button starts at " + buttonTop);
        NoticeQueue.dismiss();
        tryCompare(bar, "visible", false);
    }

    // Saving twice in a row: the second click lands on Save, not on the notice.
    function test_theSavedNoticeLeavesSaveUnderThePointer() {
        const window = createTemporaryObject(mainComponent, testCase);
        window.width = 440;
        window.height = 860;
        const home = openHome(window);
        const stack = findChild(window, "stack");
        tryCompare(stack, "busy", false);
        mouseClick(findChild(home, "createPaletteButton"));
        tryVerify(() => stack.currentItem && stack.currentItem.objectName === "paletteGeneratorPage"
                  && !stack.busy, 5000, "depth " + stack.depth + " " + stack.currentItem + " " + stack.busy);
        const save = findChild(stack.currentItem, "saveButton");
        const top = windowY(save);
        mouseClick(save);
        const bar = findChild(window, "noticeBar");
        tryVerify(() => bar.visible);
        compare(NoticeQueue.text, "Palette saved successfully!");
        verifyNoticeAboveStill(window, save, top);
    }

    // In a large window every page keeps its content a column of the
    // readable width in the middle: the HEX field and the R, G, B boxes do
    // not stretch across 1,600 pixels, nor do the lists and rows.
    function test_aLargeWindowKeepsEachPageACentredColumn_data() {
        const column = Metrics.contentMaxWidth;
        const list = Metrics.contentMaxWidth + 2 * Metrics.pageMargin;
        return [
            { tag: "HEX field", request: "", name: "hexField", width: column },
            { tag: "channel box", request: "", name: "channelG", width: (column - 2 * Metrics.itemGap) / 3 },
            { tag: "tab strip", request: "", name: "tabBar", width: list },
            { tag: "generator", request: "generatorRequested", name: "kindBox", width: column },
            { tag: "generator list", request: "generatorRequested", name: "entryList", width: column },
            { tag: "color formats", request: "formatsRequested", name: "gamutNote", width: column },
            { tag: "history list", request: "historyRequested", name: "paletteList", width: list },
            { tag: "contrast", request: "contrastRequested", name: "sample", width: column },
            { tag: "settings", request: "settingsRequested", name: "themeRow", width: column },
            { tag: "about", request: "aboutRequested", name: "versionRow", width: column }
        ];
    }
    function test_aLargeWindowKeepsEachPageACentredColumn(data) {
        const window = createTemporaryObject(mainComponent, testCase);
        window.width = 1600;
        window.height = 1000;
        passSplash(window);
        const stack = findChild(window, "stack");
        tryVerify(() => {
            const home = findChild(window, "homePage");
            return home !== null && home.visible && !stack.busy;
        });
        if (data.request !== "") {
            const home = findChild(window, "homePage");
            if (data.request === "generatorRequested")
                home.generatorRequested(undefined);
            else
                home[data.request]();
            tryVerify(() => stack.depth === 2 && !stack.busy);
        }
        const item = findChild(stack.currentItem, data.name);
        verify(item !== null, data.name);
        // A layout rounds to whole pixels.
        fuzzyCompare(item.width, data.width, 1);
        const left = item.mapToItem(null, 0, 0).x;
        verify(Math.abs(left + item.width / 2 - window.width / 2) <= 1, "starts at " + left);
    }
}
