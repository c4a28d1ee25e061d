import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// Every icon button says what it does, in a tooltip and as its accessible
// name, in both languages; the tooltip reads in either theme and shows over
// the dialog its button sits in. Color swatches show their codes the same way.
TestCase {
    id: testCase
    name: "IconButtonTips"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: homeComponent
        HomePage {}
    }
    Component {
        id: generatorComponent
        PaletteGeneratorPage {}
    }
    Component {
        id: historyComponent
        PaletteHistoryPage {}
    }
    Component {
        id: detailComponent
        PaletteDetailPage {}
    }
    Component {
        id: pickerComponent
        ColorPickerDialog {}
    }
    Component {
        id: formatsComponent
        ColorFormatsPage {}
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

    function cleanupTestCase() {
        useLanguage("system");
        ThemeProvider.setThemeMode(ThemeProvider.System);
        ScreenColorPicker.setAvailable(false);
    }

    function makePage(component) {
        const properties = { width: testCase.width, height: testCase.height };
        if (component === detailComponent)
            properties.paletteKey = TestStore.add("Blues", JSON.stringify([{ name: "Primary", color: 4280391411 }]));
        return createTemporaryObject(component, testCase, properties);
    }

    // Reached by the keyboard, or hovered (which the headless platform only
    // reports when asked to), with the tooltip's delay taken out, so no time
    // has to pass.
    function showTip(button, byHover) {
        button.tooltip.delay = 0;
        if (byHover) {
            button.hoverEnabled = true;
            mouseMove(button);
        } else {
            button.forceActiveFocus(Qt.TabFocusReason);
            // Also where it had the focus already, without the ring.
            button.focusReason = Qt.TabFocusReason;
            // A key that does nothing: the keyboard is in use.
            keyClick(Qt.Key_Shift);
        }
        tryVerify(() => button.tooltip.opened);
        return button.tooltip;
    }

    function test_everyIconButtonIsNamed_data() {
        const rows = [
            { page: homeComponent, button: "leadingButton", en: "Open menu", it: "Apri il menu" },
            { page: generatorComponent, button: "leadingButton", en: "Back", it: "Indietro" },
            { page: historyComponent, button: "importButton", en: "Import…", it: "Importa…" },
            { page: detailComponent, button: "renameButton", en: "Rename Palette", it: "Rinomina Palette" },
            { page: detailComponent, button: "exportButton", en: "Export…", it: "Esporta…" },
            { page: detailComponent, button: "shareButton", en: "Share palette", it: "Condividi la palette" }
        ];
        const cases = [];
        for (const row of rows) {
            for (const language of ["en", "it"])
                cases.push({ tag: row.button + " " + row.en + ", " + language, page: row.page, button: row.button,
                             language: language, text: row[language] });
        }
        return cases;
    }

    function test_everyIconButtonIsNamed(data) {
        useLanguage(data.language);
        const page = makePage(data.page);
        const button = findChild(page.header, data.button);
        verify(button.visible);
        compare(button.tip, data.text);
        compare(button.Accessible.name, data.text);
        const tip = showTip(button, false);
        compare(findChild(tip.contentItem.parent, "tooltipLabel").text, data.text);
        // Under the button, inside the window.
        const shown = tip.contentItem.mapToItem(null, 0, 0);
        verify(shown.y >= button.mapToItem(null, 0, button.height).y, "under the button");
        verify(shown.x >= 0 && shown.x + tip.contentItem.width <= testCase.width, "inside the window");
    }

    function test_theTipReadsInEitherTheme_data() {
        return [
            { tag: "light", mode: ThemeProvider.Light },
            { tag: "dark", mode: ThemeProvider.Dark }
        ];
    }

    // At least 4.5 : 1 between the text and the tooltip's fill.
    function test_theTipReadsInEitherTheme(data) {
        ThemeProvider.setThemeMode(data.mode);
        const page = makePage(historyComponent);
        const tip = showTip(findChild(page.header, "importButton"), false);
        const text = ColorTools.relativeLuminance(findChild(tip.contentItem.parent, "tooltipLabel").color);
        const fill = ColorTools.relativeLuminance(findChild(tip.background.parent, "tooltipBackground").color);
        const ratio = (Math.max(text, fill) + 0.05) / (Math.min(text, fill) + 0.05);
        verify(ratio >= 4.5, "contrast " + ratio.toFixed(2));
        compare(tip.background.height, 24);
        compare(tip.contentItem.font.pixelSize, Metrics.bodySmallSize);
    }

    // A color swatch shows its code as an icon button names itself: the same
    // tooltip, on hover and on keyboard focus, over the dialog it sits in,
    // never covering the swatch.
    function test_swatchesShowTheirCodeAsIconButtonsDo_data() {
        const cases = [];
        for (const swatch of ["image seed", "recent color"]) {
            for (const byHover of [false, true])
                cases.push({ tag: swatch + (byHover ? ", hovered" : ", keyboard"), swatch: swatch, byHover: byHover });
        }
        return cases;
    }

    function test_swatchesShowTheirCodeAsIconButtonsDo(data) {
        let button;
        if (data.swatch === "image seed") {
            TestFiles.clear();
            TestFiles.writeImage("red.png", 64);
            const dialog = makePage(generatorComponent).imageSeedsDialog;
            dialog.openFile(TestFiles.url("red.png"));
            tryVerify(() => dialog.opened && findChild(dialog.contentItem, "seed0") !== null);
            button = findChild(dialog.contentItem, "seed0");
        } else {
            PickedColors.add("#ff0000");
            const page = makePage(formatsComponent);
            tryVerify(() => findChild(page, "recent0") !== null);
            button = findChild(page, "recent0");
            // Focused once the page is laid out, its page scrolls it into view.
            waitForRendering(page);
            button.forceActiveFocus();
        }
        const tip = showTip(button, data.byHover);
        compare(tip.text.toUpperCase(), "#FF0000");
        compare(findChild(tip.contentItem.parent, "tooltipLabel").textFormat, Text.PlainText);
        compare(tip.background.height, 24);
        // Under the swatch, or over it where the window ends: never on it.
        const tipTop = tip.background.mapToItem(null, 0, 0).y;
        const tipBottom = tipTop + tip.background.height;
        const swatchTop = button.mapToItem(null, 0, 0).y;
        verify(tipTop >= swatchTop + button.height || tipBottom <= swatchTop,
               "the tip " + tipTop + "-" + tipBottom + " on the swatch at " + swatchTop);
        verify(tipBottom <= testCase.height, "inside the window");
        if (data.swatch === "image seed")
            verify(tip.z > 0, "stacked over the dialog");
    }

    // A tip shown for the keyboard's ring goes once the wheel scrolls the
    // page (it would float where its button was) or the mouse is pressed; the
    // ring stays.
    function test_theKeyboardsTipGoesWithTheMouse_data() {
        return [
            { tag: "wheel", use: page => mouseWheel(page, 8, 400, 0, -120) },
            { tag: "press", use: page => mousePress(page, 8, 400) }
        ];
    }

    function test_theKeyboardsTipGoesWithTheMouse(data) {
        const page = makePage(formatsComponent);
        waitForRendering(page);
        const copy = findChild(findChild(page, "format_hex"), "copyButton");
        const tip = showTip(copy, false);
        data.use(page);
        tryVerify(() => !tip.visible, 1000, "the tip is still shown");
        verify(copy.visualFocus, "the ring stays");
        mouseRelease(page, 8, 400);
    }

    function test_theEyedroppersTipShowsOverThePicker_data() {
        return [
            { tag: "en", language: "en", text: "Pick a color from the screen" },
            { tag: "it", language: "it", text: "Preleva un colore dallo schermo" }
        ];
    }

    function test_theEyedroppersTipShowsOverThePicker(data) {
        useLanguage(data.language);
        ScreenColorPicker.setAvailable(true);
        const picker = createTemporaryObject(pickerComponent, testCase, { color: "#2196F3", title: "Pick" });
        picker.open();
        tryCompare(picker, "opened", true);
        const eyedropper = findChild(picker.header, "eyedropper");
        compare(eyedropper.Accessible.name, data.text);
        const tip = showTip(eyedropper, true);
        compare(tip.text, data.text);
        verify(tip.z > picker.z, "stacked over the dialog");
        picker.close();
    }
}
