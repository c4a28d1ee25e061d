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
}
