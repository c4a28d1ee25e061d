import QtQuick
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "HexToRgbPage"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        HexToRgbPage {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: colorSpy
        target: ColorService
        signalName: "colorChanged"
    }

    property var page
    property var field

    function channels() {
        return ["R", "G", "B"].map(c => findChild(page, "channel" + c).text);
    }

    function circleFill() {
        return findChild(page, "fill").color;
    }

    // The field hands its text over with Qt.callLater; this returns once
    // every call queued before it has run.
    function settle() {
        let done = false;
        Qt.callLater(() => done = true);
        tryVerify(() => done);
    }

    function init() {
        ColorService.updateColorFromRgb(0, 0, 0);
        colorSpy.clear();
        page = createTemporaryObject(pageComponent, testCase);
        field = findChild(page, "hexField");
        settle();
    }

    function test_initialFillShowsTheCodeWithoutReachingTheService() {
        compare(field.text, "#000000");
        compare(channels(), ["0", "0", "0"]);
        compare(findChild(page, "code").text, "#000000");
        compare(findChild(page, "code").color, Theme.white);
        compare(colorSpy.count, 0);
    }

    function test_typingOneCharacterAtATime() {
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Delete);
        settle();
        colorSpy.clear();
        const expected = [
            ["1", [0, 0, 1], 0], ["E", [0, 0, 0x1E], 0], ["8", [0, 1, 0xE8], 0],
            ["8", [0, 0x1E, 0x88], 0], ["E", [1, 0xE8, 0x8E], 0], ["5", [30, 136, 229], 1]
        ];
        for (let i = 0; i < expected.length; ++i) {
            keyClick(expected[i][0]);
            settle();
            compare(colorSpy.count, i + 1, "one service call per keystroke");
            compare(channels(), expected[i][1].map(String));
            compare(circleFill().a, expected[i][2]);
        }
        compare(field.text, "1E88E5");
        compare(ColorService.argb, 0xFF1E88E5);
    }

    function test_pastedEightDigitsCarryAlpha() {
        field.text = "#80FF0000";
        tryCompare(colorSpy, "count", 1);
        compare(channels(), ["255", "0", "0"]);
        fuzzyCompare(circleFill().a, 128 / 255, 0.002);
        compare(findChild(page, "code").text, "#FF0000");
        compare(field.text, "#80FF0000");
    }

    function test_emptyingTheFieldChangesNothing() {
        field.text = "#1E88E5";
        tryCompare(colorSpy, "count", 1);
        colorSpy.clear();
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Delete);
        settle();
        compare(field.text, "");
        compare(colorSpy.count, 0);
        compare(channels(), ["30", "136", "229"]);
        compare(ColorService.argb, 0xFF1E88E5);
    }

    function test_cursorMovesNotifyAgain() {
        field.forceActiveFocus();
        field.cursorPosition = 7;
        settle();
        colorSpy.clear();
        keyClick(Qt.Key_Left);
        tryCompare(colorSpy, "count", 1);
        compare(ColorService.argb, 0xFF000000);
    }

    function test_channelBoxesShowTheirHueAndCanBeSelectedButNotEdited_data() {
        return [
            { tag: "R", hue: Theme.channelRed, value: "30" },
            { tag: "G", hue: Theme.channelGreen, value: "136" },
            { tag: "B", hue: Theme.channelBlue, value: "229" }
        ];
    }

    function test_channelBoxesShowTheirHueAndCanBeSelectedButNotEdited(data) {
        ColorService.updateColorFromHex("1E88E5");
        const box = findChild(page, "channel" + data.tag);
        const outline = findChild(box, "outline");
        compare(outline.border.color, data.hue);
        const unfocusedWidth = outline.border.width;

        mouseClick(box);
        verify(box.activeFocus);
        compare(outline.border.color, data.hue, "focus keeps the channel's hue");
        verify(outline.border.width > unfocusedWidth, "the outline thickens with focus");

        keyClick(Qt.Key_A, Qt.ControlModifier);
        compare(box.selectedText, data.value);
        keyClick(Qt.Key_7);
        keyClick(Qt.Key_Backspace);
        compare(box.text, data.value);
        compare(ColorService.argb, 0xFF1E88E5);
    }
}
