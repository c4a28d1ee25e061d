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

    // A long fixed notice (the damaged-preferences one) must not hide the
    // button at the bottom of a tab; a floating one may pass over it.
    function test_aFixedNoticeLeavesTheBottomButtonUncovered() {
        const window = createTemporaryObject(mainComponent, testCase);
        window.width = Metrics.windowMinimumWidth;
        window.height = Metrics.windowMinimumHeight;
        passSplash(window);
        tryVerify(() => {
            const home = findChild(window, "homePage");
            return home !== null && home.visible;
        });
        const home = findChild(window, "homePage");
        NoticeQueue.show("The preferences could not be read and were reset. The damaged copy is kept in "
            + "/home/someone/.local/share/Huelark/preferences.json.damaged-20260101-000000", { duration: 60000 });
        const text = findChild(window, "noticeText");
        tryVerify(() => text.visible && text.height > 0);

        const button = findChild(home, "createPaletteButton");
        let page = button.parent;
        while (!(page.contentY !== undefined && page.contentHeight !== undefined))
            page = page.parent;
        // Scrolled to its end, the page shows the whole button above the notice.
        page.contentY = page.contentHeight - page.height;
        const buttonBottom = button.mapToItem(null, 0, button.height).y;
        const noticeTop = text.parent.mapToItem(null, 0, 0).y;
        verify(buttonBottom <= noticeTop, "button ends at " + buttonBottom + ", notice starts at " + noticeTop);
        verify(button.mapToItem(null, 0, 0).y >= page.mapToItem(null, 0, 0).y);

        NoticeQueue.dismiss();
        tryCompare(text, "visible", false);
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
            { tag: "history list", request: "historyRequested", name: "paletteList", width: list },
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
