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

    function test_opensAtASizeThatFitsTheScreen() {
        const window = createTemporaryObject(mainComponent, testCase);
        const screen = window.Screen;
        verify(window.width <= screen.desktopAvailableWidth, window.width + " wide");
        verify(window.height + Metrics.windowFrameAllowance <= screen.desktopAvailableHeight, window.height + " high");
        verify(window.minimumWidth <= window.width);
        verify(window.minimumHeight <= window.height);
        verify(window.width >= Math.min(Metrics.windowWidth, screen.desktopAvailableWidth));
        verify(window.height >= Math.min(Metrics.windowHeight, screen.desktopAvailableHeight - Metrics.windowFrameAllowance));
    }
}
