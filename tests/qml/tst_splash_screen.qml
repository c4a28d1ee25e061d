import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

TestCase {
    id: testCase
    name: "SplashScreen"
    width: 440
    height: 860
    visible: true
    when: windowShown

    // As the window holds it: the splash is the stack's first item.
    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            initialItem: SplashScreen {}
        }
    }

    Component {
        id: otherPage
        Page {
            objectName: "otherPage"
        }
    }

    property var stack
    property var splash

    function init() {
        stack = createTemporaryObject(stackComponent, testCase);
        splash = stack.currentItem;
        compare(splash.objectName, "splashScreen");
    }

    function test_theHomePageIsBuiltWhileTheSplashShowsAndReplacesItOnce() {
        // The two seconds and the build both start with the first frame.
        tryVerify(() => splash.homeBuild !== null);
        const timer = findChild(splash, "handOver");
        verify(timer.running);
        compare(stack.currentItem, splash);

        TestClock.advanceBy(1999);
        compare(stack.currentItem, splash, "at 1999 ms");
        verify(timer.running);
        TestClock.advanceBy(1);
        compare(stack.currentItem.objectName, "homePage", "at 2000 ms");
        compare(stack.currentItem, splash.homeBuild.object, "the page built in the background");
        compare(stack.currentItem.currentIndex, 0, "on the first tab");
        compare(stack.depth, 1);
        verify(!timer.running, "nothing left to replace it again");
        TestClock.advanceBy(2000);
        compare(stack.depth, 1);
        tryVerify(() => !stack.busy);
        verify(stack.currentItem.visible);

        stack.pop();
        compare(stack.currentItem.objectName, "homePage", "no way back to the splash");
    }

    function test_aSplashTakenDownIsNotReplaced() {
        tryVerify(() => splash.homeBuild !== null);
        const timer = findChild(splash, "handOver");
        stack.replace(splash, otherPage);
        tryCompare(splash, "homeBuild", null, 2000, "the home page built meanwhile is dropped");
        TestClock.advanceBy(2000);
        verify(!timer.running);
        compare(stack.currentItem.objectName, "otherPage");
        compare(stack.depth, 1);
    }
}
