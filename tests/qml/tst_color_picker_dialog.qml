import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "ColorPickerDialog"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        ColorPickerDialog {
            title: "Pick"
        }
    }

    // Stands in for a small window.
    Item {
        id: smallWindow
    }

    SignalSpy {
        id: pickedSpy
        signalName: "colorPicked"
    }

    property ColorPickerDialog dialog

    function part(name) {
        return findChild(dialog.contentItem, name) || findChild(dialog.footer, name);
    }

    function argb(c) {
        return ColorTools.argbOf(c);
    }

    function lastPicked() {
        verify(pickedSpy.count > 0, "a color was reported");
        return argb(pickedSpy.signalArguments[pickedSpy.count - 1][0]);
    }

    function hex(value) {
        return (value >>> 0).toString(16).toUpperCase();
    }

    // The eyedropper is offered only in its own cases.
    function init() {
        ScreenColorPicker.setAvailable(false);
    }

    function cleanupTestCase() {
        ScreenColorPicker.setAvailable(true);
    }

    function open(start, properties) {
        dialog = createTemporaryObject(dialogComponent, testCase, Object.assign({ color: start }, properties || {}));
        pickedSpy.target = dialog;
        pickedSpy.clear();
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(pickedSpy.count, 0, "opening reports nothing");
    }

    function typeText(text) {
        for (const ch of text)
            keyClick(ch);
    }

    function test_hexField_data() {
        return [
            { tag: "3 digits after #", typed: "#abc", kept: "#ABC", picked: 0xFFAABBCC, after: "#AABBCCFF" },
            { tag: "3 digits", typed: "abc", kept: "ABC", picked: 0xFFAABBCC, after: "#AABBCCFF" },
            { tag: "6 digits after #", typed: "#1e88e5", kept: "#1E88E5", picked: 0xFF1E88E5, after: "#1E88E5FF" },
            { tag: "6 digits", typed: "1E88E5", kept: "1E88E5", picked: 0xFF1E88E5, after: "#1E88E5FF" },
            { tag: "8 digits after # are RRGGBBAA", typed: "#1E88E580", kept: "#1E88E580", picked: 0x801E88E5,
                after: "#1E88E580" },
            { tag: "8 digits are AARRGGBB", typed: "801e88e5", kept: "801E88E5", picked: 0x801E88E5, after: "#1E88E580" },
            { tag: "a ninth digit is cut", typed: "1E88E5FF0", kept: "1E88E5FF", picked: 0x1E88E5FF, after: "#88E5FF1E" },
            { tag: "bad characters dropped", typed: "#1x2y3z", kept: "#123", picked: 0xFF112233, after: "#112233FF" },
            { tag: "# only in front", typed: "a#b c", kept: "ABC", picked: 0xFFAABBCC, after: "#AABBCCFF" },
            // The three-digit prefix was a code: it stays applied.
            { tag: "5 digits keep the last code", typed: "#12345", kept: "#12345", picked: 0xFF112233, after: "#112233FF" },
            { tag: "2 digits name nothing", typed: "#12", kept: "#12", picked: undefined, after: "#2196F3FF" }
        ];
    }

    function test_hexField(data) {
        open("#2196F3");
        const field = part("hexField");
        compare(field.text, "#2196F3FF");
        field.forceActiveFocus();
        field.selectAll();
        typeText(data.typed);
        compare(field.text, data.kept, "the typed text is filtered, not rewritten");
        if (data.picked === undefined) {
            compare(pickedSpy.count, 0);
            compare(argb(dialog.currentColor), 0xFF2196F3);
        } else {
            compare(hex(lastPicked()), hex(data.picked));
            compare(hex(argb(dialog.currentColor)), hex(data.picked));
        }
        keyClick(Qt.Key_Tab);
        verify(!field.activeFocus);
        compare(field.text, data.after, "away from the field it shows the current color");
    }

    function test_hexFieldFollowsOtherParts() {
        open("#2196F3");
        const field = part("hexField");
        const slider = part("opacitySlider");
        slider.forceActiveFocus();
        keyClick(Qt.Key_Left);
        compare(field.text, "#2196F3FC");
    }

    function test_partsMovedByTheUserFollowTheField() {
        open("#2196F3");
        const hueSlider = part("hueSlider");
        const opacitySlider = part("opacitySlider");
        hueSlider.forceActiveFocus();
        keyClick(Qt.Key_Right);
        opacitySlider.forceActiveFocus();
        keyClick(Qt.Key_Left);
        part("hexField").forceActiveFocus();
        part("hexField").selectAll();
        typeText("#4CAF5080");
        // #4CAF50: max 175 (green), min 76: hue 120 + 60 × (80 − 76) / 99.
        fuzzyCompare(hueSlider.value, 122.4, 0.1);
        fuzzyCompare(opacitySlider.value, 128 / 255, 0.002);
        const area = part("area");
        const thumb = findChild(area, "thumb");
        fuzzyCompare(thumb.x + thumb.width / 2, 300 * 99 / 175, 0.5);
        fuzzyCompare(thumb.y + thumb.height / 2, 300 * (1 - 175 / 255), 0.5);
    }

    function test_dragReportsEveryStepLive() {
        open("#FF0000"); // hue 0: red = value, green = blue = value × (1 − saturation)
        const area = part("area");
        compare(area.width, 300);
        compare(area.height, 300);
        mousePress(area, 30, 30);
        for (let step = 1; step <= 24; ++step)
            mouseMove(area, 30 + 10 * step, 30 + 5 * step);
        const whileDragging = pickedSpy.count;
        mouseRelease(area, 270, 150);
        verify(whileDragging > 20, "reported while dragging: " + whileDragging);
        compare(pickedSpy.count, whileDragging, "releasing reports nothing more");

        const saturation = 270 / 300;
        const value = 1 - 150 / 300;
        const c = pickedSpy.signalArguments[pickedSpy.count - 1][0];
        fuzzyCompare(255 * c.r, 255 * value, 1);
        fuzzyCompare(255 * c.g, 255 * value * (1 - saturation), 1);
        fuzzyCompare(255 * c.b, 255 * value * (1 - saturation), 1);
        compare(c.a, 1);
        const thumb = findChild(area, "thumb");
        fuzzyCompare(thumb.x + thumb.width / 2, 270, 0.5);
        fuzzyCompare(thumb.y + thumb.height / 2, 150, 0.5);
    }

    function test_greyAndBlackKeepHueAndSaturation_data() {
        return [
            { tag: "alone", feedBack: false },
            // As a page whose start color follows what the picker reports.
            { tag: "with each color fed back", feedBack: true }
        ];
    }

    function test_greyAndBlackKeepHueAndSaturation(data) {
        open("#2196F3");
        if (data.feedBack)
            dialog.colorPicked.connect(c => dialog.color = c);
        const area = part("area");
        const hueSlider = part("hueSlider");
        const thumb = findChild(area, "thumb");
        const hue = hueSlider.value;
        fuzzyCompare(hue, 206.6, 0.5);

        mouseClick(area, 0, 100); // saturation 0: a grey
        const grey = pickedSpy.signalArguments[pickedSpy.count - 1][0];
        compare(grey.r, grey.b);
        compare(hueSlider.value, hue);

        // Down past the bottom edge: value 0, black.
        mousePress(area, 150, 280);
        mouseMove(area, 150, 320);
        mouseRelease(area, 150, 320);
        compare(hex(lastPicked()), "FF000000");
        compare(hueSlider.value, hue);
        fuzzyCompare(thumb.x + thumb.width / 2, 150, 0.5);

        for (let i = 0; i < 60; ++i)
            keyClick(Qt.Key_Up);
        const c = pickedSpy.signalArguments[pickedSpy.count - 1][0];
        fuzzyCompare(c.hsvValue, 0.6, 0.01);
        fuzzyCompare(c.hsvSaturation, 0.5, 0.01);
        fuzzyCompare(360 * c.hsvHue, hue, 2);
    }

    function test_opacitySliderLowersAlpha() {
        open("#2196F3");
        const slider = part("opacitySlider");
        const thumb = findChild(slider, "thumb");
        mousePress(slider, slider.width - thumb.width / 2, slider.height / 2);
        mouseMove(slider, slider.width / 2, slider.height / 2);
        mouseMove(slider, slider.width / 4, slider.height / 2);
        mouseRelease(slider, slider.width / 4, slider.height / 2);
        verify(pickedSpy.count >= 2);
        const c = lastPicked();
        compare(c & 0xFFFFFF, 0x2196F3, "only the alpha changes");
        const alpha = c >>> 24;
        const expected = 255 * (slider.width / 4 - thumb.width / 2) / (slider.width - thumb.width);
        fuzzyCompare(alpha, expected, 1);
        compare(part("hexField").text, "#2196F3" + hex(alpha).padStart(2, "0"));
    }

    function test_keysNudge_data() {
        // Start #408040: hue 120°, saturation 0.5, value 128/255.
        return [
            { tag: "area right: more saturation", part: "area", key: Qt.Key_Right, picked: 0xFF3F803F },
            { tag: "area left: less saturation", part: "area", key: Qt.Key_Left, picked: 0xFF418041 },
            { tag: "area up: more value", part: "area", key: Qt.Key_Up, picked: 0xFF418341 },
            { tag: "area down: less value", part: "area", key: Qt.Key_Down, picked: 0xFF3F7D3F },
            { tag: "hue right: one degree on", part: "hueSlider", key: Qt.Key_Right, picked: 0xFF408041 },
            { tag: "hue left: one degree back", part: "hueSlider", key: Qt.Key_Left, picked: 0xFF418040 },
            { tag: "opacity left: 1 % less", part: "opacitySlider", key: Qt.Key_Left, picked: 0xFC408040 },
            { tag: "opacity right at full: nothing", part: "opacitySlider", key: Qt.Key_Right, picked: undefined }
        ];
    }

    function test_keysNudge(data) {
        open("#408040");
        const item = part(data.part);
        item.forceActiveFocus();
        keyClick(data.key);
        if (data.picked === undefined) {
            compare(pickedSpy.count, 0);
        } else {
            compare(pickedSpy.count, 1);
            compare(hex(lastPicked()), hex(data.picked));
        }
    }

    function test_untouchedReportsNothing_data() {
        return [
            { tag: "Escape", close: () => keyClick(Qt.Key_Escape) },
            { tag: "Escape after a click on a read-out segment", close: () => {
                    mouseClick(findChild(part("readout"), "segmentHSV"));
                    mouseClick(findChild(part("readout"), "segmentOKLCH"));
                    keyClick(Qt.Key_Escape);
                } },
            { tag: "Done", close: () => mouseClick(part("doneButton")) },
            { tag: "press outside", close: () => mouseClick(testCase, 4, 4) },
            { tag: "Escape from the field after a partial code", close: () => {
                    part("hexField").forceActiveFocus();
                    typeText("#12");
                    keyClick(Qt.Key_Escape);
                } }
        ];
    }

    function test_untouchedReportsNothing(data) {
        open("#F44336");
        data.close();
        tryCompare(dialog, "visible", false);
        compare(pickedSpy.count, 0);
        compare(argb(dialog.currentColor), 0xFFF44336);
    }

    function test_colorSetWhileOpenIsShownNotReported() {
        open("#2196F3");
        dialog.color = "#4CAF50";
        compare(argb(dialog.currentColor), 0xFF4CAF50);
        compare(part("hexField").text, "#4CAF50FF");
        fuzzyCompare(part("hueSlider").value, 122.4, 0.5);
        compare(pickedSpy.count, 0);
    }

    function test_reopenStartsFromTheColor() {
        open("#F44336");
        mouseClick(part("area"), 10, 10);
        verify(pickedSpy.count > 0);
        dialog.close();
        tryCompare(dialog, "visible", false);
        dialog.color = "#1E88E5";
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(argb(dialog.currentColor), 0xFF1E88E5);
        compare(part("hexField").text, "#1E88E5FF");
    }

    function test_readout_data() {
        // 0x802196F3 worked out by hand: max 243 (blue), min 33, spread 210.
        // Hue 60 × (4 + (33 − 150) / 210) = 206.6°; HSV saturation 210 / 243,
        // value 243 / 255; HSL lightness 276 / 510, saturation 210 / (255 − 21).
        return [
            { tag: "RGB", switchBy: "click", labels: ["R", "G", "B", "A"], values: ["33", "150", "243", "128"] },
            { tag: "HSV", switchBy: "click", labels: ["H", "S", "V", "A"], values: ["207°", "86%", "95%", "50%"] },
            { tag: "HSL", switchBy: "click", labels: ["H", "S", "L", "A"], values: ["207°", "90%", "54%", "50%"] },
            { tag: "HSV by key", switchBy: "key", steps: 1, labels: ["H", "S", "V", "A"], values: ["207°", "86%", "95%", "50%"] },
            { tag: "HSL by key", switchBy: "key", steps: 2, labels: ["H", "S", "L", "A"], values: ["207°", "90%", "54%", "50%"] },
            // OKLCH as huelark-cli convert --to oklch '#2196f3' gives it: oklch(0.658156 0.168959 248.814).
            { tag: "OKLCH", switchBy: "click", labels: ["L", "C", "H", "A"], values: ["0.658", "0.169", "249°", "50%"] },
            { tag: "OKLCH by key", switchBy: "key", steps: 3, labels: ["L", "C", "H", "A"], values: ["0.658", "0.169", "249°", "50%"] }
        ];
    }

    function test_readout(data) {
        open("#802196F3");
        const readout = part("readout");
        if (data.switchBy === "click") {
            mouseClick(findChild(readout, "segment" + data.tag));
        } else {
            // Tab from the opacity slider, as a keyboard user gets there.
            part("opacitySlider").forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(readout.selector.activeFocus);
            for (let i = 0; i < data.steps; ++i)
                keyClick(Qt.Key_Right);
        }
        for (let i = 0; i < 4; ++i) {
            compare(findChild(readout, "readoutLabel" + i).text, data.labels[i]);
            compare(findChild(readout, "readoutValue" + i).text, data.values[i]);
        }
        compare(pickedSpy.count, 0, "switching the read-out changes no color");
    }

    function test_tabVisitsEachPartWithAFocusRing() {
        open("#2196F3");
        const area = part("area");
        verify(area.activeFocus, "the area has the keys at once");
        const order = ["hueSlider", "opacitySlider", "readoutSelector", "hexField", "doneButton", "area"];
        for (const name of order) {
            keyClick(Qt.Key_Tab);
            const item = part(name);
            verify(item.activeFocus, name + " has the focus");
            // The field shows focus by its thicker outline.
            if (name !== "hexField")
                verify(findChild(item, "focusRing").visible, name + " shows its focus ring");
        }
        for (const name of order.slice(0, -1).reverse()) {
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier); // what Shift+Tab arrives as
            verify(part(name).activeFocus, name + " has the focus going back");
        }
        compare(pickedSpy.count, 0);
    }

    function test_title_data() {
        return [
            { tag: "with title", title: "Choose a color", shown: true },
            { tag: "empty title", title: "", shown: false },
            { tag: "empty title with an action", title: "", action: true, shown: true },
            { tag: "empty title with a hidden action", title: "", action: true, hidden: true, shown: false }
        ];
    }

    function test_title(data) {
        open("#2196F3", { title: data.title });
        if (data.action) {
            const action = Qt.createQmlObject("import QtQuick; Item { width: 40; height: 40 }", dialog.headerActions);
            action.visible = !data.hidden;
            waitForItemPolished(dialog.headerActions);
        }
        compare(dialog.header.height > 0, data.shown);
        if (data.shown)
            compare(findChild(dialog.header, "title").text, data.title);
        else
            verify(part("area").mapToItem(null, 0, 0).y < dialog.y + 2 * Metrics.pageMargin, "no room left for a title");
    }

    function test_smallWindows_data() {
        return [
            { tag: "360 wide keeps the full area", width: 360, height: 560, side: 300 },
            { tag: "320 wide shrinks it, square", width: 320, height: 560, side: 264 }
        ];
    }

    function test_smallWindows(data) {
        smallWindow.width = data.width;
        smallWindow.height = data.height;
        open("#2196F3", { parent: smallWindow });
        const area = part("area");
        compare(area.width, data.side);
        compare(area.height, data.side);
        verify(dialog.width <= data.width && dialog.height <= data.height);
        const body = part("pickerBody") || dialog.contentItem;
        verify(body.contentHeight > body.height, "the rest scrolls");
        // Focus on the field scrolls it into view.
        const field = part("hexField");
        keyClick(Qt.Key_Tab); keyClick(Qt.Key_Tab); keyClick(Qt.Key_Tab); keyClick(Qt.Key_Tab);
        verify(field.activeFocus);
        const top = field.mapToItem(body, 0, 0).y;
        verify(top >= 0 && top + field.height <= body.height, "the field is in view");
    }

    SignalSpy {
        id: pickRequestSpy
        target: ScreenColorPicker
        signalName: "pickRequestsChanged"
    }

    function startScreenPick() {
        ScreenColorPicker.setAvailable(true);
        open("#2196F3");
        const eyedropper = findChild(dialog.header, "eyedropper");
        verify(eyedropper.visible);
        compare(eyedropper.tooltip.text, "Pick a color from the screen");
        pickRequestSpy.clear();
        mouseClick(eyedropper);
        compare(pickRequestSpy.count, 1);
        verify(ScreenColorPicker.busy);
        verify(!eyedropper.enabled, "one pick at a time");
        return eyedropper;
    }

    function test_eyedropperHiddenWithoutTheDesktopsPick() {
        open("#2196F3", { title: "" });
        verify(!findChild(dialog.header, "eyedropper").visible);
        compare(dialog.header.height, 0);
        // Offered as soon as the desktop has it.
        ScreenColorPicker.setAvailable(true);
        verify(findChild(dialog.header, "eyedropper").visible);
        tryVerify(() => dialog.header.height > 0);
    }

    function test_eyedropperAnswerIsAppliedLikeAnyChange() {
        const eyedropper = startScreenPick();
        ScreenColorPicker.answer("#1E88E5");
        verify(eyedropper.enabled);
        compare(pickedSpy.count, 1);
        compare(hex(lastPicked()), "FF1E88E5");
        compare(part("hexField").text, "#1E88E5FF");
        verify(dialog.opened, "the dialog stays open for more changes");
    }

    function test_eyedropperCancelledOrFailedChangesNothing_data() {
        return [{ tag: "cancelled", end: () => ScreenColorPicker.cancel() },
            { tag: "failed", end: () => ScreenColorPicker.fail("no screenshot") }];
    }

    function test_eyedropperCancelledOrFailedChangesNothing(data) {
        const eyedropper = startScreenPick();
        data.end();
        verify(eyedropper.enabled);
        compare(pickedSpy.count, 0);
        compare(dialog.currentColor, Qt.color("#2196F3"));
    }

    function test_aPickThatNeverAnswersDoesNotHoldTheDialog() {
        startScreenPick();
        mouseClick(part("doneButton"));
        tryCompare(dialog, "visible", false);
        // A late answer after closing changes nothing.
        ScreenColorPicker.answer("#000000");
        compare(pickedSpy.count, 0);
        // Nor does it reach the next opening, which asked for nothing.
        dialog.open();
        tryCompare(dialog, "opened", true);
        ScreenColorPicker.setAvailable(true);
        compare(pickedSpy.count, 0);
    }

    function test_eyedropperInTheTabChain() {
        ScreenColorPicker.setAvailable(true);
        open("#2196F3");
        part("doneButton").forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        const eyedropper = findChild(dialog.header, "eyedropper");
        verify(eyedropper.activeFocus);
        verify(findChild(eyedropper, "focusRing").visible);
        keyClick(Qt.Key_Tab);
        verify(part("area").activeFocus);
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier);
        verify(eyedropper.activeFocus);
        pickRequestSpy.clear();
        keyClick(Qt.Key_Return);
        compare(pickRequestSpy.count, 1);
        ScreenColorPicker.cancel();
    }
}
