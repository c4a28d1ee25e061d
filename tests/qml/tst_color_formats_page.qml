import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The Color Formats page on the working color: any CSS text in, the formats
// out with their copy buttons, the mapped notice, the OKLCH editor, the
// formats chosen and remembered, and the recent colors.
TestCase {
    id: testCase
    name: "ColorFormatsPage"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        ColorFormatsPage {}
    }

    property var page

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    function useLanguage(code) {
        if (LocaleProvider.currentLocaleString() === code)
            return;
        localeSpy.clear();
        LocaleProvider.setLocale(code);
        localeSpy.wait();
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function init() {
        ColorService.updateColorFromRgb(0, 0, 0);
        page = createTemporaryObject(pageComponent, testCase, { width: testCase.width, height: testCase.height });
    }

    function cleanup() {
        while (NoticeQueue.showing)
            NoticeQueue.dismiss();
    }

    function part(name) {
        return findChild(page, name);
    }

    // From the keyboard: the page scrolls the control into view.
    function press(control) {
        control.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
    }

    function formatText(id) {
        return findChild(part("format_" + id), "formatText").text;
    }

    function type(text) {
        const input = part("cssInput");
        input.forceActiveFocus();
        input.selectAll();
        keyClick(Qt.Key_Delete);
        for (const character of text)
            keyClick(character);
    }

    function test_anyCssTextBecomesTheWorkingColor_data() {
        // Hex as huelark-cli convert --to hex gives it.
        return [
            { tag: "oklch", text: "oklch(0.7 0.1 200)", hex: "#40b1b7" },
            { tag: "named", text: "RebeccaPurple", hex: "#663399" },
            { tag: "legacy rgba", text: "rgba(30, 136, 229, 50%)", hex: "#1e88e580" },
            { tag: "hsl", text: "hsl(120deg 100% 25%)", hex: "#008000" }
        ];
    }

    function test_anyCssTextBecomesTheWorkingColor(data) {
        type(data.text);
        compare(formatText("hex"), data.hex);
        compare(ColorService.hexCode, data.hex.substring(0, 7));
        verify(!part("inputError").visible);
        verify(!part("mappedNotice").visible);
        compare(formatText("srgb").indexOf("rgb("), 0);
    }

    function test_aBadTextSaysWhereAndKeepsTheColor() {
        type("#1e88e5");
        type("rgb(30, 136 229)");
        verify(part("inputError").visible);
        compare(part("inputError").text, "Not a CSS color: look at character 13");
        compare(ColorService.hexCode, "#1e88e5");
        type("");
        verify(!part("inputError").visible);
    }

    function test_aWideColorIsMappedAndOffersItsUnmappedText() {
        type("color(display-p3 1 0 0)");
        compare(ColorService.hexCode, "#ff0b0c");
        verify(part("mappedNotice").visible);
        compare(findChild(part("unmappedP3"), "formatText").text, "color(display-p3 1 0 0)");
        compare(findChild(part("unmappedOklch"), "formatText").text, "oklch(0.648574 0.299485 28.958)");
        // Copying the unmapped text copies it as it is.
        mouseClick(findChild(part("unmappedP3"), "copyButton"));
        compare(Clipboard.text(), "color(display-p3 1 0 0)");
        // The working color changed elsewhere: nothing is mapped any more.
        ColorService.updateColorFromRgb(1, 2, 3);
        verify(!part("mappedNotice").visible);
    }

    function test_copyPutsTheTextOnTheClipboardWithTheNoticeAndInTheHistory() {
        type("#123456");
        const row = part("format_oklch");
        mouseClick(findChild(row, "copyButton"));
        compare(Clipboard.text(), "oklch(0.319168 0.072455 251.168)");
        verify(NoticeQueue.showing);
        compare(NoticeQueue.text, "Code oklch(0.319168 0.072455 251.168) copied!");
        compare(PickedColors.colorAt(0), Qt.color("#123456"));
        tryVerify(() => part("recent0") !== null);
    }

    function test_recentColorsComeFromEyedropperAndCopiesAndSetTheColor() {
        ScreenColorPicker.setAvailable(true);
        ScreenColorPicker.pick();
        ScreenColorPicker.answer("#a1b2c3");
        compare(PickedColors.colorAt(0), Qt.color("#a1b2c3"));
        PickedColors.add("#0f0f0f");
        const count = PickedColors.count;
        verify(count >= 2 && count <= 20);
        tryVerify(() => part("recent0") !== null && part("recent1") !== null);
        press(part("recent1"));
        compare(ColorService.hexCode, "#a1b2c3");
        // Again: it moves to the front, not in twice.
        PickedColors.add("#a1b2c3");
        compare(PickedColors.count, count);
        compare(PickedColors.colorAt(0), Qt.color("#a1b2c3"));
        verify(String(TestPreferences.members()["huelark.pickedColors"]).startsWith("#a1b2c3 #0f0f0f"));
    }

    function test_formatsChosenAndTheirOrderAreRemembered() {
        verify(part("format_hsv") !== null);
        press(part("chooseFormats"));
        tryVerify(() => part("choice_hsv") !== null);
        press(findChild(part("choice_hsv"), "shownBox"));
        tryVerify(() => part("format_hsv") === null);
        verify(ColorFormatChoice.shownFormats.indexOf("hsv") < 0);
        const before = ColorFormatChoice.shownFormats;
        const oklchAt = before.indexOf("oklch");
        press(findChild(part("choice_oklch"), "moveUp"));
        compare(ColorFormatChoice.shownFormats.indexOf("oklch"), oklchAt - 1);
        compare(TestPreferences.members()["huelark.colorFormats"], ColorFormatChoice.shownFormats.join(" "));
        // Back as it was, for the other cases.
        press(findChild(part("choice_oklch"), "moveDown"));
        press(findChild(part("choice_hsv"), "shownBox"));
        compare(ColorFormatChoice.shownFormats.length, 17);
        compare(TestPreferences.members()["huelark.themeMode"], undefined, "other keys are untouched");
    }

    function test_oklchEditorMarksTheEndOfSrgbAndSetsTheColor() {
        type("oklch(0.7 0.1 200)");
        const chroma = findChild(part("chromaSlider"), "slider");
        compare(chroma.value, 0.1);
        const mark = findChild(chroma, "gamutEnd");
        verify(mark.visible);
        const limit = mark.x + mark.width / 2 - chroma.leftPadding;
        // The mark sits where sRGB ends: beyond 0.1 at this lightness and hue.
        verify(limit > chroma.availableWidth * 0.1 / 0.4);
        verify(limit < chroma.availableWidth);
        chroma.value = 0.35;
        chroma.moved();
        verify(part("mappedNotice").visible);
        compare(findChild(part("unmappedOklch"), "formatText").text, "oklch(0.7 0.35 200)");
        const hue = findChild(part("hueSlider"), "slider");
        hue.value = 20;
        hue.moved();
        compare(findChild(part("unmappedOklch"), "formatText").text, "oklch(0.7 0.35 20)");
    }

    // Every text under an item that could be cut short.
    function textsUnder(item, found) {
        const children = item.children ?? [];
        for (let index = 0; index < children.length; ++index) {
            const child = children[index];
            if (child.truncated !== undefined)
                found.push(child);
            textsUnder(child, found);
        }
        return found;
    }

    // In Italian, in the narrowest window, a wide color with its notice: no
    // text is cut short (the CMYK note wraps instead).
    function test_nothingIsCutShortInTheNarrowestWindow() {
        useLanguage("it");
        page.width = 360;
        page.height = 560;
        type("color(display-p3 1 0.2 0.1)");
        verify(part("mappedNotice").visible);
        waitForRendering(page);
        const texts = textsUnder(page, []).filter(text => text.visible && text.text !== "");
        verify(texts.length > 40, texts.length + " texts");
        for (const text of texts)
            verify(!text.truncated, "cut short: " + text.text);
        useLanguage("en");
    }
}
