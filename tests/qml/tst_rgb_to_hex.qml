import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "RgbToHexPage"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        RgbToHexPage {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: colorSpy
        target: ColorService
        signalName: "colorChanged"
    }

    property var page

    function init() {
        ColorService.updateColorFromRgb(0, 0, 0);
        page = createTemporaryObject(pageComponent, testCase);
        colorSpy.clear();
    }

    function test_dragCallsOncePerDivisionAndKeepsTheOtherChannels() {
        ColorService.updateColorFromHex("8010A0B0"); // translucent working color
        colorSpy.clear();
        const slider = findChild(page, "sliderR");
        const handleY = slider.height / 2;
        const x0 = slider.leftPadding + slider.handle.width / 2;
        mousePress(slider, x0, handleY); // jumps from 16 to 0: one call
        const seen = [ColorService.red];
        for (let x = x0; x <= x0 + 60; x += 0.5) {
            mouseMove(slider, x, handleY);
            if (seen[seen.length - 1] !== ColorService.red)
                seen.push(ColorService.red);
        }
        const callsWhileDragging = colorSpy.count;
        mouseRelease(slider, x0 + 60, handleY);
        compare(colorSpy.count, callsWhileDragging, "releasing causes no call");
        compare(seen[0], 0);
        verify(seen.length > 10);
        compare(callsWhileDragging, seen.length, "exactly one call per division reached");
        for (let i = 1; i < seen.length; ++i)
            compare(seen[i], seen[i - 1] + 1);
        compare(ColorService.green, 0xA0);
        compare(ColorService.blue, 0xB0);
        compare(ColorService.argb >>> 24, 0xFF, "the first slider change makes the color opaque");
        compare(findChild(page, "valueR").text, String(ColorService.red));
    }

    function test_keysStepOneDivision() {
        const slider = findChild(page, "sliderG");
        slider.forceActiveFocus();
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Right);
        compare(colorSpy.count, 2);
        compare(ColorService.argb, 0xFF000200);
        compare(findChild(page, "valueG").text, "2");
    }
}
