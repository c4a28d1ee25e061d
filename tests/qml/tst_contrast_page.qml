import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The contrast page: the measures and levels follow both colors, the fix for
// a target applies on a click and only a failing pair offers one, the
// picker, the eyedropper and the CSS color field change the side they belong
// to, the fields follow changes from elsewhere, the deficiency samples
// follow the severity, both languages and the keyboard.
TestCase {
    id: testCase
    name: "ContrastPage"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        ContrastPage {}
    }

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

    function init() {
        useLanguage("en");
        ScreenColorPicker.setAvailable(true);
    }

    function cleanupTestCase() {
        ScreenColorPicker.setAvailable(false);
        useLanguage("system");
    }

    function openPage() {
        const page = createTemporaryObject(pageComponent, testCase, { width: testCase.width, height: testCase.height });
        verify(page !== null);
        return page;
    }

    function setPair(page, text, background) {
        const checker = findChild(page, "checker");
        checker.textColor = text;
        checker.backgroundColor = background;
        return checker;
    }

    // A real click, on the control scrolled into view first.
    function clickInView(page, item) {
        findChild(page, "contrastBody").reveal(item);
        mouseClick(item);
    }

    function badgePassed(page, name) {
        return findChild(findChild(page, "wcagLevels"), name).passed;
    }

    function cssField(page, row) {
        return findChild(findChild(page, row), "cssInput");
    }

    function cssError(page, row) {
        return findChild(findChild(page, row), "inputError");
    }

    function type(page, row, text) {
        const input = cssField(page, row);
        input.forceActiveFocus();
        input.selectAll();
        keyClick(Qt.Key_Delete);
        for (const character of text)
            keyClick(character);
    }

    function test_measuresAndLevelsFollowThePair_data() {
        return [
            { tag: "black on white", text: "#000000", background: "#ffffff", ratio: "21.00:1", lc: "Lc 106.0",
              levels: [true, true, true, true, true], bands: [true, true, true, true, true, true] },
            { tag: "grey 777 on white", text: "#777777", background: "#ffffff", ratio: "4.48:1", lc: "Lc 71.1",
              levels: [false, false, true, false, true], bands: [false, false, true, true, true, true] },
            { tag: "white on grey 888", text: "#ffffff", background: "#888888", ratio: "3.54:1", lc: "Lc -68.5",
              levels: [false, false, true, false, true], bands: [false, false, true, true, true, true] },
            { tag: "#123 on #444", text: "#112233", background: "#444444", ratio: "1.66:1", lc: "Lc 8.3",
              levels: [false, false, false, false, false], bands: [false, false, false, false, false, false] }
        ];
    }

    function test_measuresAndLevelsFollowThePair(data) {
        const page = openPage();
        setPair(page, data.text, data.background);
        compare(findChild(page, "wcagRatio").text, data.ratio);
        compare(findChild(page, "apcaLc").text, data.lc);
        const levels = ["normalAa", "normalAaa", "largeAa", "largeAaa", "uiAa"].map(n => badgePassed(page, n));
        compare(levels, data.levels);
        const bands = [6, 5, 4, 3, 2, 1].map(band => findChild(page, "apcaBand" + band).passed);
        compare(bands, data.bands);
        const sample = findChild(page, "sample");
        compare(sample.color, Qt.color(data.background));
        compare(findChild(sample, "sampleBody").color, Qt.color(data.text));
    }

    function test_aFixAppliesOnAClickAndOnlyAFailingPairOffersOne() {
        const page = openPage();
        const checker = setPair(page, "#777777", "#ffffff");
        const fixText = findChild(page, "fixTextButton");
        const fixBackground = findChild(page, "fixBackgroundButton");
        verify(fixText.visible);
        compare(fixText.fix, Qt.color("#747474"));
        verify(fixText.Accessible.name.indexOf("#747474") > 0);
        clickInView(page, fixText);
        compare(checker.textColor, Qt.color("#747474"));
        compare(findChild(page, "wcagRatio").text, ColorTools.ratioText(checker.wcagRatio) + ":1");
        verify(checker.wcagRatio >= 4.5);
        compare(findChild(page, "fixStatus").text, "This pair reaches the target.");
        verify(!fixText.visible);

        // White on mid grey for Lc 75: a darker background reaches it.
        setPair(page, "#ffffff", "#888888");
        checker.target = ContrastChecker.Lc75;
        verify(fixBackground.visible);
        const background = checker.fixBackground;
        clickInView(page, fixBackground);
        compare(checker.backgroundColor, background);
        verify(Math.abs(checker.apcaLc) >= 75);

        // Mid grey reaches 7:1 with nothing.
        setPair(page, "#2196f3", "#777777");
        checker.target = ContrastChecker.Aaa;
        compare(findChild(page, "fixStatus").text, "No tone of either color reaches the target.");
        verify(!fixText.visible && !fixBackground.visible);
    }

    function test_theTargetDropDownChoosesTheTarget() {
        const page = openPage();
        const checker = setPair(page, "#777777", "#ffffff");
        const box = findChild(page, "targetBox");
        compare(box.count, 8);
        box.forceActiveFocus();
        keyClick(Qt.Key_Down);
        compare(checker.target, ContrastChecker.Aaa);
        compare(box.displayText, "AAA 7:1");
    }

    function test_swapAndThePickerChangeTheirSide() {
        const page = openPage();
        const checker = setPair(page, "#2196f3", "#fafafa");
        mouseClick(findChild(page, "swapButton"));
        compare(checker.textColor, Qt.color("#fafafa"));
        compare(checker.backgroundColor, Qt.color("#2196f3"));

        const picker = findChild(page, "picker");
        mouseClick(findChild(findChild(page, "backgroundRow"), "choice"));
        tryCompare(picker, "opened", true);
        compare(picker.title, "Background");
        compare(picker.currentColor, Qt.color("#2196f3"));
        picker.colorPicked("#80ff0000");
        compare(checker.backgroundColor, Qt.color("#ff0000")); // opaque
        compare(checker.textColor, Qt.color("#fafafa"));
        picker.close();
        tryCompare(picker, "visible", false);
    }

    function test_theEyedropperPicksForItsRow() {
        const page = openPage();
        const checker = setPair(page, "#000000", "#ffffff");
        const textDropper = findChild(findChild(page, "textRow"), "eyedropper");
        const backgroundDropper = findChild(findChild(page, "backgroundRow"), "eyedropper");
        verify(textDropper.visible);
        compare(backgroundDropper.Accessible.name, "Pick the background from the screen");
        mouseClick(backgroundDropper);
        verify(ScreenColorPicker.busy);
        verify(!textDropper.enabled);
        ScreenColorPicker.answer("#1e88e5");
        compare(checker.backgroundColor, Qt.color("#1e88e5"));
        compare(checker.textColor, Qt.color("#000000"));
        // A cancelled pick changes nothing, and the next answer is not taken.
        mouseClick(textDropper);
        ScreenColorPicker.cancel();
        compare(checker.textColor, Qt.color("#000000"));
        ScreenColorPicker.setAvailable(false);
        verify(!textDropper.visible);
    }

    function test_cssTextChangesItsRowsColor_data() {
        // Hex as huelark-cli convert --to hex gives it; the background drops alpha.
        return [
            { tag: "text oklch", row: "textRow", text: "oklch(0.7 0.1 200)", textColor: "#40b1b7",
              background: "#ffffff" },
            { tag: "text translucent", row: "textRow", text: "rgba(30, 136, 229, 50%)", textColor: "#801e88e5",
              background: "#ffffff" },
            { tag: "background named", row: "backgroundRow", text: "RebeccaPurple", textColor: "#000000",
              background: "#663399" },
            { tag: "background translucent hsl", row: "backgroundRow", text: "hsl(120deg 100% 25% / 0.3)",
              textColor: "#000000", background: "#008000" },
            { tag: "background wide gamut", row: "backgroundRow", text: "color(display-p3 1 0 0)",
              textColor: "#000000", background: "#ff0b0c" }
        ];
    }

    function test_cssTextChangesItsRowsColor(data) {
        const page = openPage();
        const checker = setPair(page, "#000000", "#ffffff");
        type(page, data.row, data.text);
        compare(checker.textColor, Qt.color(data.textColor));
        compare(checker.backgroundColor, Qt.color(data.background));
        // What was typed stays as typed; the other row's field shows its color.
        compare(cssField(page, data.row).text, data.text);
        const other = data.row === "textRow" ? "backgroundRow" : "textRow";
        compare(cssField(page, other).text, ColorTools.cssHex(data.row === "textRow" ? checker.backgroundColor
                                                                                       : checker.textColor));
        verify(!cssError(page, data.row).visible);
    }

    function test_aBadCssTextSaysWhereAndKeepsTheColor() {
        const page = openPage();
        const checker = setPair(page, "#1e88e5", "#ffffff");
        type(page, "textRow", "rgb(30, 136 229)");
        verify(cssError(page, "textRow").visible);
        compare(cssError(page, "textRow").text, "Not a CSS color: look at character 13");
        compare(cssField(page, "textRow").Accessible.description, "Not a CSS color: look at character 13");
        compare(checker.textColor, Qt.color("#1e88e5"));
        verify(!cssError(page, "backgroundRow").visible);
        // The other color changing leaves the text being typed alone.
        checker.backgroundColor = "#fafafa";
        compare(cssField(page, "textRow").text, "rgb(30, 136 229)");
        type(page, "backgroundRow", "nocolor");
        verify(cssError(page, "backgroundRow").visible);
        compare(checker.backgroundColor, Qt.color("#fafafa"));
        // Cleared, the field names nothing and is no error; the color stays.
        type(page, "textRow", "");
        verify(!cssError(page, "textRow").visible);
        compare(checker.textColor, Qt.color("#1e88e5"));
    }

    function test_theFieldsFollowChangesFromElsewhere() {
        const page = openPage();
        const checker = findChild(page, "checker");
        compare(cssField(page, "textRow").text, "#f44336");
        compare(cssField(page, "backgroundRow").text, "#ffffff");
        type(page, "textRow", "navy");
        type(page, "backgroundRow", "oops(");
        mouseClick(findChild(page, "swapButton"));
        compare(cssField(page, "textRow").text, "#ffffff");
        compare(cssField(page, "backgroundRow").text, "#000080");
        verify(!cssError(page, "backgroundRow").visible);

        const picker = findChild(page, "picker");
        mouseClick(findChild(findChild(page, "textRow"), "choice"));
        tryCompare(picker, "opened", true);
        picker.colorPicked("#80ff0000");
        compare(cssField(page, "textRow").text, "#ff000080");
        picker.close();
        tryCompare(picker, "visible", false);

        mouseClick(findChild(findChild(page, "backgroundRow"), "eyedropper"));
        ScreenColorPicker.answer("#1e88e5");
        compare(cssField(page, "backgroundRow").text, "#1e88e5");

        setPair(page, "#777777", "#ffffff");
        clickInView(page, findChild(page, "fixTextButton"));
        compare(cssField(page, "textRow").text, "#747474");
    }

    function test_deficiencySamplesFollowTheSeverity() {
        const page = openPage();
        setPair(page, "#f44336", "#ffffff");
        const sample = findChild(findChild(page, "vision1"), "visionSample");
        compare(sample.color, Qt.color("#ffffff"));
        const deutan = findChild(page, "vision1");
        compare(deutan.seenText, ColorTools.simulated(Qt.color("#f44336"), ContrastChecker.Deutan, 1));
        compare(deutan.seenText, Qt.color("#a4932e"));
        const slider = findChild(page, "severitySlider");
        slider.value = 0;
        compare(deutan.seenText, Qt.color("#f44336"));
        compare(findChild(page, "severityLabel").text, "Severity 0%");
        slider.value = 0.5;
        compare(deutan.seenText, ColorTools.simulated(Qt.color("#f44336"), ContrastChecker.Deutan, 0.5));
        // Achromatopsia: a grey only at full severity.
        const achroma = findChild(page, "vision3");
        verify(achroma.seenText.r !== achroma.seenText.b);
        slider.value = 1;
        compare(achroma.seenText.r, achroma.seenText.g);
        compare(achroma.seenText.g, achroma.seenText.b);
    }

    function test_textsFollowTheLanguage() {
        const page = openPage();
        useLanguage("it");
        compare(page.header.title, "Contrasto");
        compare(findChild(findChild(page, "textRow"), "choice").title, "Testo");
        compare(findChild(page, "fixStatus").text,
                "Questa coppia non raggiunge l'obiettivo. Applica il colore più vicino che lo raggiunge:");
        compare(findChild(page, "apcaBand3").text, "Lc 45: testo grande e titoli");
        compare(findChild(page, "severityLabel").text, "Gravità 100%");
        compare(findChild(findChild(page, "wcagLevels"), "normalAa").Accessible.name, "AA: non superato");
        compare(cssField(page, "textRow").Accessible.name, "Colore del testo come testo di colore CSS");
        compare(cssField(page, "backgroundRow").Accessible.name, "Sfondo come testo di colore CSS");
        type(page, "textRow", "rgb(");
        compare(cssError(page, "textRow").text, "Non è un colore CSS: controlla il carattere 5");
        useLanguage("en");
        compare(cssField(page, "textRow").Accessible.name, "Text color as CSS color text");
        compare(cssField(page, "backgroundRow").Accessible.name, "Background as CSS color text");
        compare(findChild(page, "apcaBand3").text, "Lc 45: large text and headlines");
    }

    function test_tabReachesEveryControlInOrder() {
        const page = openPage();
        const names = ["choice", "eyedropper", "cssInput", "choice", "eyedropper", "cssInput", "swapButton", "targetBox", "fixTextButton",
            "fixBackgroundButton", "severitySlider"];
        findChild(findChild(page, "textRow"), "choice").forceActiveFocus();
        const reached = [];
        for (let i = 0; i < names.length; ++i) {
            reached.push(page.Window.activeFocusItem.objectName);
            keyClick(Qt.Key_Tab);
        }
        compare(reached, names);
        // Return applies the focused fix as a click does.
        const checker = findChild(page, "checker");
        const fix = checker.fixText;
        findChild(page, "fixTextButton").forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(checker.textColor, fix);
    }
}
