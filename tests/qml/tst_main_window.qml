import QtQuick
import QtQuick.Window
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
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
        tryVerify(() => {
            const home = findChild(window, "homePage");
            return home !== null && home.visible;
        }, 5000);
    }
}
