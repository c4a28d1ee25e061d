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

    function test_lineShowsChannelsAndEachPressDrawsOneOpaqueColor() {
        ColorService.updateColorFromHex("801E88E5");
        const page = createTemporaryObject(pageComponent, testCase);
        compare(findChild(page, "rgbLine").text, "RGB: (R: 30, G: 136, B: 229)");
        colorSpy.clear();
        const button = findChild(page, "generateButton");
        for (let i = 0; i < 5; ++i) {
            mouseClick(button);
            compare(colorSpy.count, i + 1);
            compare(ColorService.argb >>> 24, 0xFF);
        }
        compare(findChild(page, "rgbLine").text,
                "RGB: (R: " + ColorService.red + ", G: " + ColorService.green + ", B: " + ColorService.blue + ")");
    }
}
