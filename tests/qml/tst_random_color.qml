import QtQuick
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "RandomColor"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        RandomColor {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: colorSpy
        target: ColorService
        signalName: "colorChanged"
    }

    // The channels the RGB line shows, as numbers.
    function lineChannels(page) {
        const match = /^RGB: \(R: (\d+), G: (\d+), B: (\d+)\)$/.exec(findChild(page, "rgbLine").text);
        verify(match !== null, findChild(page, "rgbLine").text);
        return match.slice(1).map(Number);
    }

    // The channels of the code written across the swatch.
    function swatchChannels(page) {
        const code = findChild(page, "code").text;
        return [1, 3, 5].map(i => parseInt(code.substr(i, 2), 16));
    }

    function test_translucentColorShowsItsChannelsOnly() {
        ColorService.updateColorFromHex("801E88E5");
        const page = createTemporaryObject(pageComponent, testCase);
        compare(findChild(page, "rgbLine").text, "RGB: (R: 30, G: 136, B: 229)");
    }

    function test_eachPressDrawsOneOpaqueColorAndTheLineFollowsTheSwatch() {
        ColorService.updateColorFromHex("801E88E5");
        const page = createTemporaryObject(pageComponent, testCase);
        colorSpy.clear();
        const button = findChild(page, "generateButton");
        const seen = new Set();
        for (let i = 0; i < 5; ++i) {
            mouseClick(button);
            compare(colorSpy.count, i + 1);
            compare(ColorService.argb >>> 24, 0xFF);
            compare(findChild(page, "fill").color.a, 1);
            compare(lineChannels(page), swatchChannels(page));
            seen.add(ColorService.argb);
        }
        verify(seen.size > 1, "presses draw different colors");
    }
}
