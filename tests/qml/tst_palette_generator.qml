import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The generator screen: where it starts, contrast pairs before a second
// color, saving (and a save that fails), both languages, and the keyboard.
TestCase {
    id: testCase
    name: "PaletteGenerator"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        PaletteGeneratorPage {}
    }

    // The program's way in: the window, its stack and the home page.
    Component {
        id: mainComponent
        Main {}
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    // Every notice text shown, in order.
    property var noticesShown: []
    Connections {
        target: NoticeQueue
        function onCurrentChanged() {
            if (NoticeQueue.showing)
                testCase.noticesShown.push(NoticeQueue.text);
        }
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
        while (NoticeQueue.showing)
            NoticeQueue.dismiss();
        noticesShown = [];
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function openPage(properties) {
        return createTemporaryObject(pageComponent, testCase,
            Object.assign({ width: testCase.width, height: testCase.height }, properties || {}));
    }

    function rowAt(page, index) {
        const list = findChild(page, "entryList");
        // Rows the model replaced are built at the next layout.
        list.forceLayout();
        tryVerify(() => list.itemAtIndex(index) !== null, 1000, "row " + index);
        return list.itemAtIndex(index);
    }

    function chooseKind(page, kind) {
        findChild(page, "generator").generationType = kind;
    }

    function test_fromTheDrawerItStartsBlueWithTheHighFidelityPalette() {
        const page = openPage();
        compare(findChild(findChild(page, "seedRow"), "swatch").color, Qt.color("#2196F3"));
        verify(!findChild(page, "secondColorRow").visible);
        compare(findChild(page, "kindBox").currentText, "High Fidelity Palette (for colors)");
        compare(findChild(page, "entryList").count, 8);
        const first = rowAt(page, 0);
        compare(findChild(first, "name").text, "Primary");
        compare(findChild(first, "hexLine").text, "HEX: #2196F3");
        compare(findChild(rowAt(page, 7), "name").text, "Error");
    }

    function test_fromATabItStartsWithTheWorkingColorAndLeavesIt() {
        ColorService.updateColorFromHex("1E88E5");
        const window = createTemporaryObject(mainComponent, testCase);
        const stack = findChild(window, "stack");
        // Past the splash screen's two seconds from its first frame.
        const handOver = findChild(findChild(window, "splash"), "handOver");
        tryVerify(() => handOver.running, 5000, "the splash screen's first frame");
        TestClock.advanceBy(2000);
        tryVerify(() => stack.currentItem.objectName === "homePage" && !stack.busy);
        const create = findChild(stack.currentItem, "createPaletteButton");
        verify(create !== null);
        create.clicked();
        tryCompare(stack, "busy", false);
        compare(stack.depth, 2);
        const page = stack.currentItem;
        compare(page.objectName, "paletteGeneratorPage");
        compare(findChild(findChild(page, "seedRow"), "swatch").color, Qt.color("#1E88E5"));
        compare(findChild(rowAt(page, 0), "hexLine").text, "HEX: #1E88E5");

        findChild(page, "generator").seedColor = "#F44336";
        compare(findChild(rowAt(page, 0), "hexLine").text, "HEX: #F44336");
        compare(ColorService.color, Qt.color("#1E88E5"));

        // The back arrow returns to the tabs.
        mouseClick(findChild(page.header, "leadingButton"));
        tryCompare(stack, "depth", 1);
    }

    function test_contrastPairsBeforeASecondColorShowOnlyTheMessage() {
        const page = openPage();
        chooseKind(page, PaletteGenerator.ContrastPairs);
        const secondRow = findChild(page, "secondColorRow");
        verify(secondRow.visible);
        compare(findChild(secondRow, "swatch").color, Qt.color("#9E9E9E"));
        compare(findChild(secondRow, "subtitle").text, "Tap to choose");
        compare(findChild(secondRow, "title").text, "Color for Text/Contrast");
        compare(findChild(page, "entryList").count, 1);
        const message = findChild(rowAt(page, 0), "message");
        compare(message.text, "Choose a second color to generate the contrast pairs.");
        compare(message.horizontalAlignment, Text.AlignHCenter);

        const before = TestStore.palettes().length;
        mouseClick(findChild(page, "saveButton"));
        tryVerify(() => TestStore.palettes().length === before + 1);
        const saved = TestStore.palettes()[before];
        compare(saved.jsonData, '[{"type":"message","text":"Choose a second color to generate the contrast pairs."}]');
        compare(saved.name, "New Palette");
        compare(saved.flagged, false);
    }

    function test_aSecondColorGivesThePairsAndSwitchingKindsKeepsIt() {
        const page = openPage();
        const generator = findChild(page, "generator");
        chooseKind(page, PaletteGenerator.ContrastPairs);
        generator.secondaryColor = "#F44336";
        compare(findChild(findChild(page, "secondColorRow"), "subtitle").text, "Tap to change");
        compare(findChild(page, "entryList").count, 9);
        compare(rowAt(page, 0).text, "Background FF2196F3 / Text FFF44336");
        compare(findChild(rowAt(page, 1), "name").text, "Primary");
        chooseKind(page, PaletteGenerator.Standard);
        verify(!findChild(page, "secondColorRow").visible);
        compare(findChild(page, "entryList").count, 8);
        chooseKind(page, PaletteGenerator.ContrastPairs);
        compare(findChild(findChild(page, "secondColorRow"), "swatch").color, Qt.color("#F44336"));
        compare(rowAt(page, 5).text, "Background FFF44336 / Text FF2196F3");
    }

    function test_theSecondColorPickerLeftUntouchedChangesNothing() {
        const page = openPage();
        const generator = findChild(page, "generator");
        chooseKind(page, PaletteGenerator.ContrastPairs);
        mouseClick(findChild(page, "secondColorRow"));
        const picker = findChild(page, "picker");
        tryCompare(picker, "opened", true);
        compare(picker.title, "");
        compare(picker.currentColor, Qt.color("#F44336"));
        mouseClick(findChild(picker, "doneButton"));
        tryCompare(picker, "visible", false);
        verify(!generator.hasSecondaryColor);
        compare(findChild(findChild(page, "secondColorRow"), "subtitle").text, "Tap to choose");
        compare(findChild(page, "entryList").count, 1);
    }

    function test_theSeedFollowsThePickerLiveAndLowerOpacityShows() {
        const page = openPage();
        const generator = findChild(page, "generator");
        mouseClick(findChild(page, "seedRow"));
        const picker = findChild(page, "picker");
        tryCompare(picker, "opened", true);
        compare(picker.title, "Choose a color");
        compare(picker.currentColor, Qt.color("#2196F3"));

        // Each step of the slider reaches the palette at once.
        const opacity = findChild(picker, "opacitySlider");
        opacity.forceActiveFocus(Qt.TabFocusReason);
        for (let step = 1; step <= 10; ++step) {
            keyClick(Qt.Key_Left);
            compare(Math.round(generator.seedColor.a * 255), Math.round(255 * (1 - step / 100)));
        }
        const alpha = Math.round(generator.seedColor.a * 255);
        verify(alpha < 255);
        const primary = rowAt(page, 0);
        compare(findChild(primary, "card").color.a, generator.seedColor.a);
        compare(findChild(primary, "hexLine").text, "HEX: #2196F3");
        keyClick(Qt.Key_Escape);
        tryCompare(picker, "visible", false);

        chooseKind(page, PaletteGenerator.ContrastPairs);
        generator.secondaryColor = "#F44336";
        const code = alpha.toString(16).toUpperCase() + "2196F3";
        compare(rowAt(page, 0).text, "Background " + code + " / Text FFF44336");
        compare(rowAt(page, 5).text, "Background FFF44336 / Text " + code);
    }

    function test_savedOnlyOnceWrittenTwiceGivesTwoPalettes() {
        const page = openPage();
        const before = TestStore.palettes().length;
        const save = findChild(page, "saveButton");
        mouseClick(save);
        // Not claimed before the store has written it.
        compare(testCase.noticesShown, []);
        tryVerify(() => testCase.noticesShown.length === 1);
        compare(testCase.noticesShown[0], "Palette saved successfully!");
        mouseClick(save);
        tryVerify(() => TestStore.palettes().length === before + 2);
        const palettes = TestStore.palettes();
        verify(palettes[before].id !== palettes[before + 1].id);
        compare(palettes[before].jsonData, palettes[before + 1].jsonData);
        verify(palettes[before].jsonData.startsWith('[{"name":"Primary","color":4280391411}'));
    }

    function test_aFailedSaveIsReportedAndNotCelebrated() {
        const page = openPage();
        const before = TestStore.palettes().length;
        TestStore.failNextWrite();
        mouseClick(findChild(page, "saveButton"));
        tryVerify(() => testCase.noticesShown.length === 1);
        const notice = testCase.noticesShown[0];
        verify(notice.startsWith("The palette could not be saved: "), notice);
        verify(notice.includes("palette_items"), notice);
        verify(notice.includes("No space left on device"), notice);
        compare(TestStore.palettes().length, before);
        // Nothing else waits: the failed write is not reported as a success too.
        compare(NoticeQueue.pendingCount, 0);
    }

    function schemeSwatch(page, index, mode) {
        const list = findChild(page, "schemeRoleList");
        list.positionViewAtIndex(index, ListView.Contain);
        list.forceLayout();
        tryVerify(() => list.itemAtIndex(index) !== null, 1000, "role " + index);
        return list.itemAtIndex(index).children[mode === "light" ? 0 : 1];
    }

    function test_theMaterialSchemeShowsEveryRoleLightAndDarkAndCopiesIt() {
        const page = openPage();
        const kindBox = findChild(page, "kindBox");
        kindBox.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        tryVerify(() => kindBox.popup.opened);
        for (let step = 0; step < 3; ++step)
            keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryVerify(() => !kindBox.popup.visible);
        compare(kindBox.currentText, "Material Scheme (light and dark)");
        const list = findChild(page, "schemeRoleList");
        verify(list.visible);
        verify(!findChild(page, "entryList").visible);
        compare(list.count, 49);
        compare(findChild(page, "variantBox").currentText, "Tonal spot");
        compare(findChild(page, "contrastBox").currentText, "Standard contrast");

        const primary = schemeSwatch(page, 0, "light");
        compare(primary.role, "primary");
        compare(primary.code, "#36618E");
        compare(primary.Accessible.name, "Copy primary, Light, #36618E");
        mouseClick(primary);
        compare(Clipboard.text(), "#36618e");
        compare(NoticeQueue.text, "Code #36618E copied!");

        // The variant and contrast drop-downs, by keyboard; the rows follow.
        const variantBox = findChild(page, "variantBox");
        variantBox.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        tryVerify(() => variantBox.popup.opened);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryVerify(() => !variantBox.popup.visible);
        compare(variantBox.currentText, "Vibrant");
        compare(schemeSwatch(page, 0, "light").code, "#0061A4");
        keyClick(Qt.Key_Tab);
        const contrastBox = findChild(page, "contrastBox");
        verify(contrastBox.activeFocus);
        keyClick(Qt.Key_Space);
        tryVerify(() => contrastBox.popup.opened);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryVerify(() => !contrastBox.popup.visible);
        compare(findChild(page, "generator").contrastLevel, 0.5);
        compare(schemeSwatch(page, 48, "dark").code, "#2F3260");

        // Saved like any palette: every role light, then dark.
        const before = TestStore.palettes().length;
        mouseClick(findChild(page, "saveButton"));
        tryVerify(() => TestStore.palettes().length === before + 1);
        const entries = JSON.parse(TestStore.palettes()[before].jsonData);
        compare(entries.length, 98);
        compare(entries[0].name, "primary (light)");
        compare(entries[97].name, "onTertiaryFixedVariant (dark)");
    }

    function test_theMaterialSchemeSpeaksItalian() {
        useLanguage("it");
        const page = openPage();
        chooseKind(page, PaletteGenerator.MaterialScheme);
        compare(findChild(page, "kindBox").currentText, "Schema Material (chiaro e scuro)");
        compare(findChild(page, "variantBox").currentText, "Tonale");
        compare(findChild(page, "contrastBox").currentText, "Contrasto standard");
        compare(findChild(page, "lightHeading").text, "Chiaro");
        compare(findChild(page, "darkHeading").text, "Scuro");
        compare(schemeSwatch(page, 0, "dark").Accessible.name, "Copia primary, Scuro, #A0CAFD");
        compare(findChild(page, "generator").lightRoleName, "%1 (chiaro)");
    }

    // The variant and the contrast level side by side, as wide as the light
    // and dark columns under them, or one over the other where the longer
    // choice would not fit: never cut short.
    function test_theSchemeOptionsAreNeverCutShort_data() {
        return [
            { tag: "en, 440", language: "en", width: 440, sideBySide: true },
            { tag: "it, 440", language: "it", width: 440, sideBySide: true },
            { tag: "it, 360", language: "it", width: 360, sideBySide: false }
        ];
    }

    function test_theSchemeOptionsAreNeverCutShort(data) {
        useLanguage(data.language);
        const page = openPage({ width: data.width });
        chooseKind(page, PaletteGenerator.MaterialScheme);
        const variantBox = findChild(page, "variantBox");
        const contrastBox = findChild(page, "contrastBox");
        // Laid out once the kind shows them.
        tryVerify(() => variantBox.width > 1 && contrastBox.width > 1);
        for (const box of [variantBox, contrastBox])
            verify(box.width >= box.implicitWidth, box.objectName + " " + box.width + " < " + box.implicitWidth);
        compare(variantBox.y === contrastBox.y, data.sideBySide);
        if (data.sideBySide) {
            compare(variantBox.width, contrastBox.width);
            const darkColumn = findChild(page, "darkHeading").mapToItem(page, 0, 0).x;
            fuzzyCompare(contrastBox.mapToItem(page, 0, 0).x, darkColumn, 1);
        }
    }

    // The roles keep room for a few rows: a short window scrolls the controls
    // above them away, a tall one gives them the rest; Save stays in view.
    function test_theRolesKeepTheirRoomInAShortWindow_data() {
        return [
            { tag: "360 x 560", width: 360, height: 560, scrolls: true },
            { tag: "440 x 860", width: 440, height: 860, scrolls: false }
        ];
    }

    function test_theRolesKeepTheirRoomInAShortWindow(data) {
        useLanguage("it");
        const page = openPage({ width: data.width, height: data.height });
        chooseKind(page, PaletteGenerator.MaterialScheme);
        const body = findChild(page, "generatorBody");
        const list = findChild(page, "schemeRoleList");
        tryVerify(() => list.height > 0);
        verify(list.height >= 3 * 56, "the roles get " + list.height);
        compare(body.contentHeight > body.height, data.scrolls);
        body.contentY = body.contentHeight - body.height;
        const listBottom = list.mapToItem(body, 0, list.height).y;
        verify(listBottom <= body.height, "the roles' end is reached: " + listBottom);
        const save = findChild(page, "saveButton");
        verify(save.mapToItem(page, 0, save.height).y <= page.height);
        verify(save.mapToItem(page, 0, 0).y >= body.mapToItem(page, 0, body.height).y, "Save under the roles");
    }

    function test_fromImageTheChosenSeedBecomesTheStartingColor() {
        const page = openPage();
        compare(findChild(page.header, "fromImageButton").tip, "From image…");
        TestFiles.clear();
        TestFiles.writeImage("red.png", 64);
        const dialog = page.imageSeedsDialog;
        dialog.openFile(TestFiles.url("red.png"));
        tryVerify(() => dialog.opened);
        compare(dialog.title, "Colors from an image");
        tryVerify(() => findChild(dialog.contentItem, "seed0") !== null && !findChild(dialog.contentItem, "progress").visible);
        compare(findChild(dialog.contentItem, "fileName").text, "red.png");
        compare(findChild(dialog.contentItem, "status").text, "Choose a color to start from.");
        const seed = findChild(dialog.contentItem, "seed0");
        compare(seed.Accessible.name, "Start from #FF0000");
        // The keyboard starts at the seed, not at Cancel.
        tryVerify(() => seed.activeFocus);
        verify(findChild(dialog.contentItem, "seed1") === null);
        mouseClick(seed);
        tryVerify(() => !dialog.visible);
        compare(findChild(page, "generator").seedColor, Qt.color("#FF0000"));
    }

    function test_fromImageSaysWhyAFileGivesNoSeeds() {
        useLanguage("it");
        const page = openPage();
        TestFiles.clear();
        TestFiles.write("notes.png", "not an image");
        const dialog = page.imageSeedsDialog;
        dialog.openFile(TestFiles.url("notes.png"));
        tryVerify(() => dialog.opened);
        const status = findChild(dialog.contentItem, "status");
        tryCompare(status, "text", "Non è stato possibile leggere l'immagine: non è un'immagine leggibile");
        verify(findChild(dialog.contentItem, "seed0") === null);
        const before = findChild(page, "generator").seedColor;
        mouseClick(findChild(dialog, "cancelButton"));
        tryVerify(() => !dialog.visible);
        compare(findChild(page, "generator").seedColor, before);
    }

    function test_italianNamesAndMessages() {
        useLanguage("it");
        const page = openPage();
        compare(page.header.title, "Genera Palette");
        compare(findChild(findChild(page, "seedRow"), "title").text, "Colore di Partenza");
        compare(findChild(findChild(page, "seedRow"), "subtitle").text, "Tocca per cambiare");
        compare(findChild(page, "kindBox").currentText, "Palette Fedele (per colori)");
        compare(findChild(page, "generatedHeading").text, "Palette Generata");
        // Role names stay English.
        compare(findChild(rowAt(page, 0), "name").text, "Primary");
        chooseKind(page, PaletteGenerator.ContrastPairs);
        compare(findChild(findChild(page, "secondColorRow"), "subtitle").text, "Tocca per scegliere");
        compare(findChild(rowAt(page, 0), "message").text,
                "Scegli un secondo colore per generare le coppie a contrasto.");

        const before = TestStore.palettes().length;
        mouseClick(findChild(page, "saveButton"));
        tryVerify(() => TestStore.palettes().length === before + 1);
        const saved = TestStore.palettes()[before];
        compare(saved.name, "Nuova Palette");
        compare(saved.jsonData, '[{"type":"message","text":"Scegli un secondo colore per generare le coppie a contrasto."}]');
        tryVerify(() => testCase.noticesShown.length === 1);
        compare(testCase.noticesShown[0], "Palette salvata con successo!");

        // The open screen follows a change of language.
        useLanguage("en");
        compare(findChild(rowAt(page, 0), "message").text, "Choose a second color to generate the contrast pairs.");
        // The drop-down keeps the kind in effect, in the new language.
        compare(findChild(page, "kindBox").currentText, "Contrast Pairs");
    }

    function test_theKeyboardReachesEveryControl() {
        const page = openPage();
        const seedRow = findChild(page, "seedRow");
        const kindBox = findChild(page, "kindBox");
        const save = findChild(page, "saveButton");
        seedRow.forceActiveFocus(Qt.TabFocusReason);
        verify(seedRow.visualFocus);
        // Return and Space open the picker; Escape closes it again.
        const picker = findChild(page, "picker");
        for (const key of [Qt.Key_Return, Qt.Key_Space]) {
            keyClick(key);
            tryCompare(picker, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(picker, "visible", false);
            seedRow.forceActiveFocus(Qt.TabFocusReason);
        }

        keyClick(Qt.Key_Tab);
        verify(kindBox.activeFocus);
        keyClick(Qt.Key_Space);
        tryVerify(() => kindBox.popup.opened);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryVerify(() => !kindBox.popup.visible);
        compare(findChild(page, "generator").generationType, PaletteGenerator.Standard);

        // Then the rows, one by one, each scrolled into view, then the button.
        const list = findChild(page, "entryList");
        for (let row = 0; row < list.count; ++row) {
            keyClick(Qt.Key_Tab);
            verify(list.itemAtIndex(row).activeFocus, "row " + row);
        }
        verify(list.contentY > 0);
        keyClick(Qt.Key_Tab);
        verify(save.activeFocus);
        const before = TestStore.palettes().length;
        keyClick(Qt.Key_Return);
        tryVerify(() => TestStore.palettes().length === before + 1);
    }

    // A palette taller than the list scrolls with the bar beside the cards,
    // not over them.
    function test_theScrollBarNeverCoversACard() {
        const page = openPage({ height: 560 });
        const list = findChild(page, "entryList");
        const bar = findChild(page, "entryBar");
        tryVerify(() => bar.visible, 1000, "the palette does not fit");
        for (let index = 0; index < list.count; ++index) {
            list.positionViewAtIndex(index, ListView.Contain);
            const row = rowAt(page, index);
            verify(row.mapToItem(list, row.width, 0).x <= bar.mapToItem(list, 0, 0).x, "row " + index);
        }
    }
}
