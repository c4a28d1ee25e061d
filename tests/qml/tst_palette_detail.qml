import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The detail screen of a saved palette: its title and rows, the rename
// dialog, exporting to a file, the progress dialog, the share message, and
// the sheet that sharing lays out a page at a time.
TestCase {
    id: testCase
    name: "PaletteDetail"
    width: 440
    height: 860
    visible: true
    when: windowShown

    LocalFiles {
        id: files
    }

    Component {
        id: pageComponent
        PaletteDetailPage {}
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    SignalSpy {
        id: nameSpy
        signalName: "nameChanged"
    }
    SignalSpy {
        id: renamedSpy
        signalName: "renamed"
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

    readonly property var colorNames: ["Primary", "On Primary", "Primary Container", "Secondary", "On Secondary",
        "Tertiary", "Background", "Error"]
    readonly property var colorCodes: ["#2196F3", "#FFFFFF", "#BBDEFB", "#607D8B", "#FFFFFF", "#9C27B0", "#FDFBFF",
        "#B00020"]

    // Stored entry lists, as the generator writes them.
    function colorPalette() {
        return JSON.stringify(colorNames.map((name, i) => ({ name: name,
                                                             color: parseInt("FF" + colorCodes[i].slice(1), 16) })));
    }
    function pairPalette() {
        const header = (bg, fg) => ({ type: "header", bgColorHex: bg, fgColorHex: fg,
                                      text: 'Sfondo da "' + bg + '", Testo da "' + fg + '"' });
        const pair = (name, bg, fg, ratio) => ({ type: "pair", name: name, bg: bg, fg: fg, ratio: ratio });
        return JSON.stringify([header("FF2196F3", "FFF44336"), pair("Primary", 0xFF2196F3, 0xFFF44336, 1.05),
                               pair("Secondary", 0xFF0D47A1, 0xFFFFCDD2, 7.57), { type: "spacer" },
                               header("FFF44336", "FF2196F3"), pair("Primary", 0xFFF44336, 0xFF2196F3, 1.05)]);
    }
    function messagePalette() {
        return JSON.stringify([{ type: "message", text: "Choose a second color to generate the contrast pairs." }]);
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
        TestFiles.clear();
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    // A detail page of a new palette with that name (null: none) and entries.
    function openPalette(name, jsonData) {
        const key = TestStore.add(name, jsonData);
        const page = createTemporaryObject(pageComponent, testCase,
                                           { paletteKey: key, width: testCase.width, height: testCase.height });
        verify(page !== null);
        nameSpy.target = renamedSpy.target = findChild(page, "record");
        nameSpy.clear();
        renamedSpy.clear();
        return page;
    }

    function stored(page) {
        return TestStore.palettes().find(p => p.key === page.paletteKey);
    }

    function listRow(page, index) {
        const list = findChild(page, "entryList");
        list.positionViewAtIndex(index, ListView.Contain);
        tryVerify(() => list.itemAtIndex(index) !== null, 1000, "row " + index);
        return list.itemAtIndex(index);
    }

    // The sheet a share would capture, its first page laid out.
    function openSheet(page) {
        const sheet = page.createSheet();
        verify(sheet.nextPage());
        return sheet;
    }

    // The rows the sheet's page shows, in order: the view is taller than
    // the part of it a page shows.
    function sheetRows(sheet) {
        const list = findChild(sheet, "rows");
        const shown = findChild(sheet, "pageRows").height;
        const rows = [];
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i);
            if (row && row.y >= list.contentY && row.y < list.contentY + shown)
                rows.push(row);
        }
        return rows;
    }

    // An item's top and bottom on the sheet's page.
    function span(sheet, item) {
        const top = item.mapToItem(sheet.page, 0, 0).y;
        return { top: top, bottom: top + item.height };
    }

    function type(text) {
        for (const character of text)
            keyClick(character);
    }

    function openRenameDialog(page) {
        mouseClick(findChild(page.header, "renameButton"));
        const dialog = findChild(page, "renameDialog");
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_titleIsTheNameOrPaletteDetail_data() {
        return [
            { tag: "named", name: "My Blues", title: "My Blues", heading: "My Blues" },
            { tag: "no name", name: null, title: "Palette Detail", heading: "Palette" },
            { tag: "empty name", name: "", title: "Palette Detail", heading: "Palette" },
        ];
    }

    function test_titleIsTheNameOrPaletteDetail(data) {
        const page = openPalette(data.name, colorPalette());
        compare(page.header.title, data.title);
        compare(findChild(openSheet(page), "heading").text, data.heading);
    }

    function test_theListShowsEveryEntry() {
        const page = openPalette("Blues", colorPalette());
        const list = findChild(page, "entryList");
        compare(list.count, 8);
        for (let i = 0; i < 8; ++i) {
            const row = listRow(page, i);
            compare(findChild(row, "name").text, colorNames[i]);
            compare(findChild(row, "hexLine").text, "HEX: " + colorCodes[i]);
        }
        // Inset 16 on every side of a box that covers the sheet.
        const cover = list.parent;
        compare(cover.color, Theme.surface);
        compare(cover.width, page.width);
        compare(cover.height, page.height - page.header.height);
        compare(list.x, 16);
        compare(list.y, 16);
        compare(list.width, cover.width - 32);
        compare(list.height, cover.height - 32);
    }

    function test_pairsShowHeadersPairsAndGaps() {
        const page = openPalette("Pairs", pairPalette());
        compare(findChild(page, "entryList").count, 6);
        compare(listRow(page, 0).text, "Background FF2196F3 / Text FFF44336");
        compare(findChild(listRow(page, 1), "name").text, "Primary");
        compare(findChild(listRow(page, 2), "chipLabel").text, "Contrast: 7.57 : 1");
        compare(listRow(page, 3).height, 24);
        compare(listRow(page, 4).text, "Background FFF44336 / Text FF2196F3");

        const sheet = openSheet(page);
        const rows = sheetRows(sheet);
        compare(rows.length, 6);
        compare(rows[0].text, "Background FF2196F3 / Text FFF44336");
        compare(rows[0].color, Theme.primary);
        compare(findChild(rows[2], "card").color, Qt.color("#0D47A1"));
        compare(rows[3].height, 24);
        compare(rows[4].text, "Background FFF44336 / Text FF2196F3");
        for (let i = 1; i < rows.length; ++i)
            compare(span(sheet, rows[i]).top, span(sheet, rows[i - 1]).bottom);
    }

    function test_theSheetHoldsHeadingRowsAndFooterAtTheWindowsWidth() {
        const page = openPalette("My Blues", colorPalette());
        const sheet = openSheet(page);
        compare(sheet.width, testCase.Window.window.width);
        compare(sheet.page.width, sheet.width);
        compare(sheet.page.color, Qt.color("#FFFFFF"));

        const heading = findChild(sheet, "heading");
        compare(heading.text, "My Blues");
        compare(heading.color, Qt.color("#000000"));
        compare(heading.font.pixelSize, 24);
        compare(heading.font.weight, Font.Bold);
        compare(span(sheet, heading).top, 16);
        compare(heading.mapToItem(sheet, 0, 0).x, 16);
        compare(heading.width, sheet.width - 32);

        const rows = sheetRows(sheet);
        compare(rows.length, 8);
        compare(span(sheet, rows[0]).top, span(sheet, heading).bottom + 16);
        for (let i = 0; i < 8; ++i) {
            compare(findChild(rows[i], "name").text, colorNames[i]);
            compare(findChild(rows[i], "card").color, Qt.color(colorCodes[i]));
            compare(rows[i].width, sheet.width - 32);
            if (i > 0)
                compare(span(sheet, rows[i]).top, span(sheet, rows[i - 1]).bottom);
        }

        const footer = findChild(sheet, "footer");
        compare(span(sheet, footer).top, span(sheet, rows[7]).bottom + 16);
        compare(sheet.page.height, span(sheet, footer).bottom + 16);
        // It all fits one page, which is the last.
        verify(!sheet.nextPage());
        compare(footer.mapToItem(sheet, 0, 0).x + footer.width / 2, sheet.width / 2);
        const logo = findChild(footer, "logo");
        compare(logo.status, Image.Ready);
        compare(logo.height, 20);
        compare(logo.width, 20 * logo.sourceSize.width / logo.sourceSize.height);
        const credit = findChild(footer, "credit");
        compare(credit.x, logo.width + 8);
        compare(credit.text, "Generated with Huelark App");
        compare(credit.color, Qt.color("#9E9E9E"));
        compare(credit.font.pixelSize, 12);

        // It follows the window.
        const window = testCase.Window.window;
        const before = window.width;
        window.width = 800;
        try {
            tryCompare(sheet, "width", 800);
            compare(rows[0].width, 800 - 32);
        } finally {
            window.width = before;
        }
    }

    function test_aMessageOnlyPaletteAndANamelessOne() {
        const page = openPalette(null, messagePalette());
        const sheet = openSheet(page);
        compare(findChild(sheet, "heading").text, "Palette");
        const rows = sheetRows(sheet);
        compare(rows.length, 1);
        const message = findChild(rows[0], "message");
        compare(message.text, "Choose a second color to generate the contrast pairs.");
        compare(message.horizontalAlignment, Text.AlignHCenter);
        compare(message.mapToItem(rows[0], 0, 0).x, 32);
        compare(message.width, rows[0].width - 64);
        verify(span(sheet, findChild(sheet, "footer")).top > span(sheet, rows[0]).bottom);
        compare(findChild(page, "entryList").count, 1);
    }

    function contrastOnWhite(color) {
        return 1.05 / (ColorTools.relativeLuminance(color) + 0.05);
    }

    // The page is white whatever the theme, so its rows take the light
    // theme's colors throughout (header text, chip fill, message), while the
    // screen's list of the same rows follows the theme.
    function test_theSheetRowsTakeTheLightThemeInTheDarkTheme() {
        // Copies: a color read from a property follows the property.
        const copy = color => Qt.rgba(color.r, color.g, color.b, color.a);
        const light = { surface: copy(Theme.surface), primary: copy(Theme.primary),
                        chip: copy(Theme.surfaceContainerLow), text: copy(Theme.onSurface) };
        const mode = ThemeProvider.themeMode;
        ThemeProvider.setThemeMode(2);
        try {
            // The cross-fade has reached the dark primary, which is pale.
            tryVerify(() => contrastOnWhite(Theme.primary) < 3);
            const page = openPalette("Dark", JSON.stringify([
                { type: "header", bgColorHex: "FF2196F3", fgColorHex: "FFF44336", text: "" },
                { type: "pair", name: "Primary", bg: 0xFF0D47A1, fg: 0xFFFFCDD2, ratio: 7.57 },
                { type: "message", text: "Choose a second color to generate the contrast pairs." }]));
            const sheet = openSheet(page);
            compare(sheet.page.color, Qt.color("#FFFFFF"));
            compare(findChild(sheet, "heading").color, Qt.color("#000000"));
            const rows = sheetRows(sheet);
            compare(rows.length, 3);
            verify(Qt.colorEqual(rows[0].color, light.primary), rows[0].color);
            verify(Qt.colorEqual(findChild(rows[1], "chip").color, light.chip), findChild(rows[1], "chip").color);
            verify(Qt.colorEqual(findChild(rows[2], "message").color, light.text));
            verify(contrastOnWhite(rows[0].color) >= 4.5, rows[0].color);
            // The screen's rows are dark; equal once the cross-fade has ended
            // (text keeps 8-bit channels).
            tryVerify(() => Qt.colorEqual(listRow(page, 0).color, Theme.primary));
            tryVerify(() => Qt.colorEqual(findChild(listRow(page, 1), "chip").color, Theme.surfaceContainerLow));
            verify(!Qt.colorEqual(Theme.surfaceContainerLow, light.chip));
        } finally {
            ThemeProvider.setThemeMode(mode);
            // Back to the exact light colors: the cross-fade has ended, and
            // the next test does not see it.
            tryVerify(() => Qt.colorEqual(Theme.surface, light.surface) && Qt.colorEqual(Theme.primary, light.primary));
        }
    }

    function manyColors(count) {
        const entries = [];
        for (let i = 0; i < count; ++i)
            entries.push({ name: "Color " + i, color: 0xFF000000 + i * 0x030201 });
        return JSON.stringify(entries);
    }

    // Items named `name` in the tree below `item`.
    function countNamed(item, name) {
        let count = item.objectName === name ? 1 : 0;
        for (let i = 0; i < item.children.length; ++i)
            count += countNamed(item.children[i], name);
        return count;
    }

    // The list builds what the window shows and reuses rows when scrolled;
    // there is no sheet until a share.
    function test_aLongPaletteBuildsAScreenfulOfRows() {
        const page = openPalette("Many", manyColors(4096));
        const list = findChild(page, "entryList");
        compare(list.count, 4096);
        verify(findChild(page, "sheet") === null);
        // Some 106 units a row in an 860-unit window.
        const onScreen = Math.ceil(testCase.height / 100);
        verify(countNamed(page, "card") <= 2 * onScreen, countNamed(page, "card"));
        list.positionViewAtEnd();
        compare(findChild(listRow(page, 4095), "name").text, "Color 4095");
        verify(countNamed(page, "card") <= 2 * onScreen, countNamed(page, "card"));
    }

    // Pages of at most the tallest a PDF page may be, broken between rows:
    // every row once, in order, whole; the heading first, the footer last.
    function test_aTallSheetIsSplitBetweenRows() {
        const page = openPalette("Many", manyColors(120));
        const sheet = page.createSheet();
        compare(sheet.maxPageHeight, 4800);
        const list = findChild(sheet, "rows");
        let next = 0;
        let pages = 0;
        let footerSeen = false;
        while (sheet.nextPage()) {
            ++pages;
            verify(sheet.page.height <= 4800, sheet.page.height);
            const top = list.contentY;
            const bottom = top + findChild(sheet, "pageRows").height;
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i);
                if (!row || !row.visible || row.y + row.height <= top + 0.001 || row.y >= bottom - 0.001)
                    continue;
                verify(row.y >= top - 0.001 && row.y + row.height <= bottom + 0.001, "row " + i + " cut on page " + pages + ": " + row.y + "+" + row.height + " in " + top + ".." + bottom);
                compare(i, next, "page " + pages);
                ++next;
            }
            const heading = findChild(sheet, "heading");
            compare(heading.visible, pages === 1, "heading on page " + pages);
            const footer = findChild(sheet, "footer");
            const last = footer.visible;
            if (last)
                compare(next, 120, "the footer ends the last page");
            footerSeen = footerSeen || last;
            // As many rows as fit: the next one would not have.
            if (!last)
                verify(sheet.page.height + list.itemAtIndex(next - 1).height > 4800, sheet.page.height);
        }
        compare(next, 120);
        verify(footerSeen);
        verify(pages >= 3, pages);
        compare(sheet.pageCount, pages);
    }

    // Each page goes into the PDF as its own image, at three pixels a unit.
    function test_sharingATallPaletteWritesItsPages() {
        const page = openPalette("Many", manyColors(120));
        const shares = TestShare.shareCount();
        findChild(page.header, "shareButton").clicked();
        tryVerify(() => TestShare.shareCount() === shares + 1, 10000);
        const sizes = TestShare.lastPdf().split("\n")[1].split(" ");
        verify(sizes.length >= 3, sizes);
        for (const size of sizes) {
            compare(size.split("x")[0], String(3 * testCase.width));
            verify(Number(size.split("x")[1]) <= 14400, size);
        }
        // The sheet is gone with the share.
        tryVerify(() => findChild(page, "sheet") === null);
        TestShare.finishShare();
    }

    function test_theKeyboardNeverReachesTheHiddenSheet() {
        const page = openPalette("Blues", colorPalette());
        const sheet = openSheet(page);
        const share = findChild(page.header, "shareButton");
        share.forceActiveFocus(Qt.TabFocusReason);
        for (let i = 0; i < 12; ++i) {
            keyClick(Qt.Key_Tab);
            const focused = testCase.Window.activeFocusItem;
            let inSheet = false;
            for (let item = focused; item; item = item.parent)
                inSheet = inSheet || item === sheet;
            verify(!inSheet, "Tab " + i);
        }
    }

    function test_renamingSavesTheNameAsTyped() {
        const page = openPalette("New Palette", colorPalette());
        const dialog = openRenameDialog(page);
        compare(findChild(dialog, "title").text, "Rename Palette");
        const field = findChild(dialog, "nameField");
        compare(field.text, "New Palette");
        compare(field.placeholderText, "Enter a name");
        verify(field.activeFocus);
        // The raised Save button ends the row, after Cancel.
        const cancel = findChild(dialog, "cancelButton");
        const save = findChild(dialog, "saveButton");
        compare(cancel.text, "Cancel");
        compare(save.text, "Save");
        verify(cancel.mapToItem(null, 0, 0).x < save.mapToItem(null, 0, 0).x);

        field.selectAll();
        type("  My Blues ");
        mouseClick(save);
        tryCompare(dialog, "visible", false);
        compare(page.header.title, "  My Blues ");
        compare(findChild(openSheet(page), "heading").text, "  My Blues ");
        compare(stored(page).name, "  My Blues ");
        compare(page.shareMessage, "Here's the palette I created:    My Blues !");
        // Written, and nothing went wrong.
        renamedSpy.wait();
        compare(nameSpy.count, 1);
        compare(testCase.noticesShown, []);

        // Opened again, it starts from the new name.
        openRenameDialog(page);
        compare(findChild(dialog, "nameField").text, "  My Blues ");
        keyClick(Qt.Key_Escape);
    }

    function test_dismissalsAndEmptyTextChangeNothing_data() {
        return [
            { tag: "cancel", typed: "Other", close: (page, dialog) => mouseClick(findChild(dialog, "cancelButton")) },
            { tag: "press outside", typed: "Other", close: (page, dialog) => mouseClick(page, 5, page.height - 5) },
            { tag: "escape", typed: "Other", close: (page, dialog) => keyClick(Qt.Key_Escape) },
            { tag: "empty text saved", typed: "", close: (page, dialog) => mouseClick(findChild(dialog, "saveButton")) },
        ];
    }

    function test_dismissalsAndEmptyTextChangeNothing(data) {
        const page = openPalette("New Palette", colorPalette());
        const dialog = openRenameDialog(page);
        const field = findChild(dialog, "nameField");
        field.selectAll();
        keyClick(Qt.Key_Delete);
        if (data.typed !== "")
            type(data.typed);
        data.close(page, dialog);
        tryCompare(dialog, "visible", false);
        compare(page.header.title, "New Palette");
        compare(stored(page).name, "New Palette");
        compare(nameSpy.count, 0);
    }

    function test_enterDoesNotCloseTheDialog() {
        const page = openPalette("New Palette", colorPalette());
        const dialog = openRenameDialog(page);
        const field = findChild(dialog, "nameField");
        type(" 2");
        keyClick(Qt.Key_Return);
        keyClick(Qt.Key_Enter);
        // A save the keys started would be in the store once this settles.
        TestEvents.settle();
        verify(TestStore.settled());
        verify(dialog.opened);
        verify(field.activeFocus);
        compare(stored(page).name, "New Palette");
        compare(field.text, "New Palette 2");
        mouseClick(findChild(dialog, "saveButton"));
        tryCompare(dialog, "visible", false);
        compare(stored(page).name, "New Palette 2");
    }

    function test_aFailedRenameSaysSoAndKeepsTheOldName() {
        const page = openPalette("New Palette", colorPalette());
        // The palette's own write is done before the next one fails.
        tryVerify(() => TestStore.settled());
        TestStore.failNextWrite();
        const dialog = openRenameDialog(page);
        findChild(dialog, "nameField").selectAll();
        type("My Blues");
        mouseClick(findChild(dialog, "saveButton"));
        tryVerify(() => testCase.noticesShown.length === 1);
        const notice = testCase.noticesShown[0];
        verify(notice.startsWith("The palette could not be renamed: "), notice);
        verify(notice.includes("palette_items"), notice);
        verify(notice.includes("No space left on device"), notice);
        compare(page.header.title, "New Palette");
        compare(findChild(openSheet(page), "heading").text, "New Palette");
        compare(stored(page).name, "New Palette");
    }

    function openFormatDialog(page) {
        mouseClick(findChild(page.header, "exportButton"));
        const dialog = findChild(page, "exportFormatDialog");
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    // The row of a format in the open format dialog.
    function formatRow(dialog, format) {
        const list = findChild(dialog, "formatList");
        const index = list.model.indexOf(format);
        list.positionViewAtIndex(index, ListView.Contain);
        tryVerify(() => list.itemAtIndex(index) !== null, 1000, format);
        return list.itemAtIndex(index);
    }

    // Chooses the format, then answers the file dialog with `fileName` in the
    // run's own folder.
    function exportAs(page, format, fileName) {
        const dialog = openFormatDialog(page);
        mouseClick(formatRow(dialog, format));
        tryCompare(dialog, "visible", false);
        const fileDialog = findChild(page, "exportFileDialog");
        tryCompare(fileDialog, "opened", true);
        answer(fileDialog, fileName);
        return fileDialog;
    }

    // The user's choice of file: the run's own folder, the name typed, Return.
    function answer(fileDialog, fileName) {
        fileDialog.openFolder(files.parentFolder(TestFiles.url("any")));
        const field = findChild(fileDialog, "fileNameField");
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Delete);
        field.insert(0, fileName);
        keyClick(Qt.Key_Return);
    }

    function test_exportWritesTheChosenFormat_data() {
        return [
            { tag: "css", label: "CSS custom properties", file: "my-blues.css", has: ":root {\n  --my-blues-primary: #2196f3;" },
            { tag: "scss", label: "SCSS variables", file: "my-blues.scss", has: "\n$my-blues-primary: #2196f3;" },
            { tag: "tailwind", label: "Tailwind CSS v4 theme", file: "my-blues.tailwind.css", has: "@theme {\n  --color-my-blues-primary: #2196f3;" },
            { tag: "tokens", label: "Design tokens", file: "my-blues.tokens.json", has: '"$type": "color"' },
            { tag: "gpl", label: "GIMP palette", file: "my-blues.gpl", has: "GIMP Palette\n" },
            { tag: "ase", label: "Adobe Swatch Exchange", file: "my-blues.ase", has: "ASEF" },
        ];
    }

    function test_exportWritesTheChosenFormat(data) {
        const page = openPalette("My Blues", colorPalette());
        const dialog = openFormatDialog(page);
        compare(findChild(dialog, "title").text, "Export as");
        const row = formatRow(dialog, data.tag);
        compare(row.title, data.label);
        compare(row.subtitle, data.file);
        mouseClick(row);
        tryCompare(dialog, "visible", false);

        // The file dialog suggests the palette's file name in its folder.
        const fileDialog = findChild(page, "exportFileDialog");
        tryCompare(fileDialog, "opened", true);
        verify(fileDialog.saving);
        compare(findChild(fileDialog, "fileNameField").text, data.file);
        answer(fileDialog, "chosen-" + data.file);

        tryVerify(() => testCase.noticesShown.length === 1);
        compare(testCase.noticesShown[0], "Palette exported to chosen-" + data.file);
        compare(TestFiles.names(), ["chosen-" + data.file]);
        const text = TestFiles.read("chosen-" + data.file);
        verify(text.includes(data.has), text);
        // Every color comes back from the file, in order.
        const read = TestFiles.readPalette("chosen-" + data.file);
        compare(read.error, undefined);
        compare(read.colors, colorCodes.map(code => code.toLowerCase()));
    }

    // A Material scheme saved from the generator: every role light, then dark.
    readonly property var schemeRoleNames: ["primary", "onPrimary", "primaryContainer", "onPrimaryContainer",
        "secondary", "onSecondary", "secondaryContainer", "onSecondaryContainer", "tertiary", "onTertiary",
        "tertiaryContainer", "onTertiaryContainer", "error", "onError", "errorContainer", "onErrorContainer",
        "background", "onBackground", "surface", "onSurface", "surfaceVariant", "onSurfaceVariant", "outline",
        "outlineVariant", "shadow", "scrim", "inverseSurface", "inverseOnSurface", "inversePrimary", "surfaceDim",
        "surfaceBright", "surfaceContainerLowest", "surfaceContainerLow", "surfaceContainer", "surfaceContainerHigh",
        "surfaceContainerHighest", "surfaceTint", "primaryFixed", "primaryFixedDim", "onPrimaryFixed",
        "onPrimaryFixedVariant", "secondaryFixed", "secondaryFixedDim", "onSecondaryFixed", "onSecondaryFixedVariant",
        "tertiaryFixed", "tertiaryFixedDim", "onTertiaryFixed", "onTertiaryFixedVariant"]
    function schemePalette() {
        const entries = [];
        for (const mode of ["light", "dark"]) {
            schemeRoleNames.forEach((role, i) => entries.push({ name: role + " (" + mode + ")",
                                                               color: 0xFF000000 + (mode === "light" ? 0x100000 : 0x200000) + i }));
        }
        return JSON.stringify(entries);
    }

    function test_aSavedSchemeExportsAsATheme_data() {
        return [
            { tag: "theme-android", label: "Android theme (colors.xml)", file: "sea.colors.xml", has: '<color name="sea_light_primary">#100000</color>' },
            { tag: "theme-compose", label: "Jetpack Compose theme (Kotlin)", file: "sea.kt", has: "val seaDarkColorScheme = darkColorScheme(\n    primary = Color(0xFF200000)," },
            { tag: "theme-flutter", label: "Flutter theme (Dart)", file: "sea.dart", has: "  onInverseSurface: Color(0xFF10001B)," },
            { tag: "theme-css", label: "Web theme (CSS, light and dark)", file: "sea.css", has: ".dark {\n  --md-sys-color-primary: #200000;" },
            { tag: "theme-tokens", label: "Theme as design tokens (light and dark)", file: "sea.tokens.json", has: '"dark": {' },
        ];
    }

    function test_aSavedSchemeExportsAsATheme(data) {
        const page = openPalette("Sea", schemePalette());
        const dialog = openFormatDialog(page);
        const row = formatRow(dialog, data.tag);
        compare(row.title, data.label);
        compare(row.subtitle, data.file);
        mouseClick(row);
        tryCompare(dialog, "visible", false);
        const fileDialog = findChild(page, "exportFileDialog");
        tryCompare(fileDialog, "opened", true);
        answer(fileDialog, "chosen-" + data.file);
        tryVerify(() => testCase.noticesShown.length === 1);
        compare(testCase.noticesShown[0], "Palette exported to chosen-" + data.file);
        const text = TestFiles.read("chosen-" + data.file);
        verify(text.includes(data.has), text);
    }

    function test_onlyASavedSchemeOffersThemes() {
        const page = openPalette("My Blues", colorPalette());
        const dialog = openFormatDialog(page);
        compare(findChild(dialog, "formatList").model, ["css", "scss", "tailwind", "tokens", "gpl", "ase"]);
    }

    // The named formats keep the palette's and the colors' own names.
    function test_exportKeepsTheNames_data() {
        return [{ tag: "gpl" }, { tag: "ase" }, { tag: "tokens" }];
    }

    function test_exportKeepsTheNames(data) {
        const page = openPalette("My Blues", colorPalette());
        exportAs(page, data.tag, "named");
        tryVerify(() => testCase.noticesShown.length === 1);
        const read = TestFiles.readPalette("named");
        compare(read.name, "My Blues");
        compare(read.names.length, colorNames.length);
    }

    // Each pair gives its background and its text; headers and gaps give nothing.
    function test_exportOfContrastPairs() {
        const page = openPalette("Pairs", pairPalette());
        exportAs(page, "gpl", "pairs.gpl");
        tryVerify(() => testCase.noticesShown.length === 1);
        const read = TestFiles.readPalette("pairs.gpl");
        compare(read.colors, ["#2196f3", "#f44336", "#0d47a1", "#ffcdd2", "#f44336", "#2196f3"]);
        compare(read.names, ["Primary background", "Primary text", "Secondary background", "Secondary text",
                             "Primary background", "Primary text"]);
    }

    // A palette without a name is called as its sheet's heading calls it.
    function test_anUnnamedPaletteExportsAsPalette() {
        const page = openPalette(null, colorPalette());
        const dialog = openFormatDialog(page);
        compare(formatRow(dialog, "gpl").subtitle, "palette.gpl");
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false);
    }

    function test_cancellingEitherDialogChangesNothing_data() {
        return [
            { tag: "cancel button", cancel: (page, dialog) => mouseClick(findChild(dialog, "cancelButton")) },
            { tag: "escape", cancel: (page, dialog) => keyClick(Qt.Key_Escape) },
            { tag: "press outside", cancel: (page, dialog) => mouseClick(page, 5, page.height - 5) },
            { tag: "file dialog cancelled", cancel: (page, dialog) => {
                mouseClick(formatRow(dialog, "css"));
                const fileDialog = findChild(page, "exportFileDialog");
                tryCompare(fileDialog, "opened", true);
                findChild(fileDialog, "fileNameField").text = "never.css";
                keyClick(Qt.Key_Escape);
            } },
        ];
    }

    function test_cancellingEitherDialogChangesNothing(data) {
        const page = openPalette("My Blues", colorPalette());
        const dialog = openFormatDialog(page);
        data.cancel(page, dialog);
        tryCompare(dialog, "visible", false);
        tryCompare(findChild(page, "exportFileDialog"), "visible", false);
        // An export started anyway would have written its file and told so.
        TestEvents.settle();
        compare(TestFiles.names(), []);
        compare(testCase.noticesShown, []);
        compare(stored(page).name, "My Blues");
    }

    // CSS and Tailwind once both suggested name.css: the second export asks
    // before it replaces the first file, and keeps it unless told.
    function test_exportingOverAFileAsksFirst_data() {
        return [
            { tag: "kept", replace: false, text: "the first export\n" },
            { tag: "replaced", replace: true, text: ":root {\n  --my-blues-primary: #2196f3;" },
        ];
    }

    function test_exportingOverAFileAsksFirst(data) {
        const page = openPalette("My Blues", colorPalette());
        TestFiles.write("my-blues.css", "the first export\n");
        const fileDialog = exportAs(page, "css", "my-blues.css");
        const question = findChild(fileDialog, "replaceQuestion");
        tryCompare(question, "opened", true);
        compare(findChild(question, "title").text, "Replace “my-blues.css”?");
        verify(fileDialog.visible);
        keyClick(data.replace ? Qt.Key_Tab : Qt.Key_Space); // the focus starts on Cancel
        if (data.replace)
            keyClick(Qt.Key_Return);
        tryCompare(question, "visible", false);
        if (data.replace) {
            tryCompare(fileDialog, "visible", false);
            tryVerify(() => testCase.noticesShown.length === 1);
        } else {
            verify(fileDialog.visible);
            fileDialog.reject();
            TestEvents.settle();
            compare(testCase.noticesShown, []);
        }
        verify(TestFiles.read("my-blues.css").includes(data.text));
    }

    function test_aFailedExportSaysWhyAndWritesNothing() {
        const page = openPalette("My Blues", colorPalette());
        exportAs(page, "gpl", "missing-folder/my-blues.gpl");
        tryVerify(() => testCase.noticesShown.length === 1);
        const notice = testCase.noticesShown[0];
        verify(notice.startsWith("The palette could not be exported: "), notice);
        verify(notice.includes("missing-folder/my-blues.gpl"), notice);
        compare(TestFiles.names(), []);
    }

    // A narrow window keeps the view switch and Share in the title bar and
    // moves rename, export and duplicate into a menu under "More options",
    // so that the name keeps its room; a wider one shows all five.
    function test_narrowTitleBarMovesActionsIntoAMenu_data() {
        return [
            { tag: "en", language: "en", tip: "More options", items: ["Rename Palette", "Export…", "Duplicate"] },
            { tag: "it", language: "it", tip: "Altre opzioni", items: ["Rinomina Palette", "Esporta…", "Duplica"] }
        ];
    }

    function test_narrowTitleBarMovesActionsIntoAMenu(data) {
        useLanguage(data.language);
        const page = openPalette("A rather long palette name", colorPalette());
        const shown = () => ["accessibilityButton", "renameButton", "exportButton", "duplicateButton",
                             "shareButton", "moreButton"].filter(name => findChild(page.header, name).visible);
        compare(shown(), ["accessibilityButton", "renameButton", "exportButton", "duplicateButton", "shareButton"]);
        const title = findChild(page.header, "titleText");
        const wideTitle = title.width;
        page.width = 360;
        compare(shown(), ["accessibilityButton", "shareButton", "moreButton"]);
        // Narrower, yet about as much room for the name as with five
        // buttons at 440 (they would leave it 80 less).
        tryVerify(() => title.width >= wideTitle - 10);
        const more = findChild(page.header, "moreButton");
        compare(more.tip, data.tip);
        mouseClick(more);
        const menu = page.actionsMenu;
        tryVerify(() => menu.opened);
        compare([menu.itemAt(0).text, menu.itemAt(1).text, menu.itemAt(2).text], data.items);
        mouseClick(menu.itemAt(0));
        tryVerify(() => !menu.visible);
        tryCompare(findChild(page, "renameDialog"), "opened", true);
    }

    // From the keyboard: Return on "More options" opens the menu, the
    // arrows reach Export, Return picks it.
    function test_narrowTitleBarMenuByKeyboard() {
        const page = openPalette("My Blues", colorPalette());
        page.width = 360;
        const more = findChild(page.header, "moreButton");
        more.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return);
        tryVerify(() => page.actionsMenu.opened);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryVerify(() => !page.actionsMenu.visible);
        tryCompare(findChild(page, "exportFormatDialog"), "opened", true);
    }

    // Export is one stop of the title bar, between rename and share.
    function test_exportIsReachedFromTheKeyboard() {
        const page = openPalette("My Blues", colorPalette());
        const exportButton = findChild(page.header, "exportButton");
        findChild(page.header, "renameButton").forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        verify(exportButton.activeFocus);
        compare(exportButton.tip, "Export…");
        keyClick(Qt.Key_Return);
        const dialog = findChild(page, "exportFormatDialog");
        tryCompare(dialog, "opened", true);
        // The first format has the focus; Tab moves down the list.
        verify(formatRow(dialog, "css").activeFocus);
        keyClick(Qt.Key_Tab);
        verify(formatRow(dialog, "scss").activeFocus);
        keyClick(Qt.Key_Space);
        tryCompare(dialog, "visible", false);
        const fileDialog = findChild(page, "exportFileDialog");
        tryCompare(fileDialog, "opened", true);
        compare(findChild(fileDialog, "fileNameField").text, "my-blues.scss");
        fileDialog.reject();
    }

    function test_theProgressDialogShowsWhileSharingAndCannotBeDismissed() {
        const page = openPalette("Blues", colorPalette());
        const dialog = findChild(page, "progressDialog");
        verify(!dialog.visible);
        const shares = TestShare.shareCount();
        TestShare.holdPdf();
        findChild(page.header, "shareButton").clicked();
        tryCompare(dialog, "opened", true);
        verify(page.busy);
        verify(dialog.modal);
        const text = findChild(dialog, "progressText");
        compare(text.text, "Creating PDF...");
        const indicator = dialog.contentItem.children[0];
        verify(indicator.running);
        compare(text.x - (indicator.x + indicator.width), 20);
        compare(dialog.leftPadding, 20);
        compare(dialog.topPadding, 20);

        keyClick(Qt.Key_Escape);
        mouseClick(page, 5, page.height - 5);
        // The PDF is held, so nothing settles: a frame drawn after the key
        // and the click is enough for a closing dialog to have begun.
        waitForRendering(dialog.contentItem);
        verify(dialog.opened);
        // Modal: the title bar's actions are out of reach.
        mouseClick(findChild(page.header, "renameButton"));
        verify(!findChild(page, "renameDialog").visible);

        // The PDF written, the dialog closes and the facility gets the file.
        TestShare.releasePdf();
        tryCompare(dialog, "visible", false);
        tryVerify(() => TestShare.shareCount() === shares + 1);
        compare(TestShare.lastMessage(), "Here's the palette I created:  Blues!");
        verify(TestShare.lastPath().endsWith("/palette.pdf"));
        // A copy the user saves is named after the palette.
        compare(TestShare.lastCopyName(), "blues.pdf");
        TestShare.finishShare();
        compare(testCase.noticesShown, []);
    }

    function test_aCaptureThatGivesNothingIsReported() {
        const page = openPalette("Blues", colorPalette());
        const shares = TestShare.shareCount();
        TestShare.setCaptureFailing(true);
        findChild(page.header, "shareButton").clicked();
        tryVerify(() => testCase.noticesShown.length === 1);
        TestShare.setCaptureFailing(false);
        compare(testCase.noticesShown[0], "Error during sharing: Exception: Screenshot capture failed.");
        tryCompare(findChild(page, "progressDialog"), "visible", false);
        compare(TestShare.shareCount(), shares);
        verify(page.visible, "the detail screen stays");
    }

    function test_theShareMessageNamesThePalette_data() {
        return [
            { tag: "named", name: "My Blues", message: "Here's the palette I created:  My Blues!" },
            { tag: "no name", name: null, message: "Here's the palette I created:  Palette!" },
        ];
    }

    function test_theShareMessageNamesThePalette(data) {
        const page = openPalette(data.name, colorPalette());
        compare(page.shareMessage, data.message);
    }

    function test_italian() {
        useLanguage("it");
        const page = openPalette(null, pairPalette());
        compare(page.header.title, "Dettaglio Palette");
        compare(listRow(page, 0).text, "Sfondo FF2196F3 / Testo FFF44336");
        const sheet = openSheet(page);
        compare(findChild(sheet, "heading").text, "Palette");
        compare(sheetRows(sheet)[0].text, "Sfondo FF2196F3 / Testo FFF44336");
        compare(findChild(sheetRows(sheet)[1], "sample").text, "Questo è un testo di esempio per la leggibilità.");
        compare(findChild(sheet, "credit").text, "Generata con Huelark App");
        compare(page.shareMessage, "Ecco la palette che ho creato:  Palette!");

        const dialog = openRenameDialog(page);
        compare(findChild(dialog, "title").text, "Rinomina Palette");
        compare(findChild(dialog, "nameField").placeholderText, "Inserisci un nome");
        compare(findChild(dialog, "cancelButton").text, "Annulla");
        compare(findChild(dialog, "saveButton").text, "Salva");
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false);

        const formats = openFormatDialog(page);
        compare(findChild(formats, "title").text, "Esporta come");
        compare(formatRow(formats, "css").title, "Proprietà personalizzate CSS");
        compare(formatRow(formats, "gpl").title, "Palette GIMP");
        compare(findChild(formats, "cancelButton").text, "Annulla");
        mouseClick(findChild(formats, "cancelButton"));
        tryCompare(formats, "visible", false);
        compare(findChild(page.header, "exportButton").tip, "Esporta…");

        TestShare.holdPdf();
        findChild(page.header, "shareButton").clicked();
        tryCompare(findChild(page, "progressDialog"), "opened", true);
        compare(findChild(findChild(page, "progressDialog"), "progressText").text, "Creazione del PDF...");
        TestShare.releasePdf();
        tryCompare(findChild(page, "progressDialog"), "visible", false);
        compare(TestShare.lastMessage(), "Ecco la palette che ho creato:  Palette!");
        TestShare.finishShare();
    }

    // A long palette scrolls with the bar beside the cards, not over them;
    // a short one gives the cards the whole width.
    function test_theScrollBarNeverCoversACard() {
        const page = openPalette("Many", manyColors(40));
        const list = findChild(page, "entryList");
        const bar = findChild(page, "entryBar");
        verify(bar.visible);
        for (const index of [0, 20, 39]) {
            const row = listRow(page, index);
            verify(row.mapToItem(list, row.width, 0).x <= bar.mapToItem(list, 0, 0).x, "row " + index);
        }
        const few = openPalette("Few", manyColors(2));
        verify(!findChild(few, "entryBar").visible);
        compare(listRow(few, 0).width, findChild(few, "entryList").width);
    }
}
