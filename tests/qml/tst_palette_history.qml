import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The saved palettes screen over the real store: the empty text, the rows in
// save order, swiping one away and getting it back, a swipe the wrong way,
// a palette without a name, preview circles, failed writes, importing a
// file and Italian; searching by name and by color, favourites, the orders,
// duplicating, the keyboard, and the new palette shown.
TestCase {
    id: testCase
    name: "PaletteHistory"
    width: 440
    height: 700
    visible: true
    when: windowShown

    readonly property string blues: '[{"name":"Primary","color":4280391411},{"name":"Secondary","color":4294198070}]'
    readonly property string pairs: '[{"type":"header","text":"Pairs"},{"type":"pair","bg":4294198070,"fg":4278190080,"ratio":7.1}]'
    readonly property string messageOnly: '[{"type":"message","text":"Choose a second color."}]'

    // Files to import, written by hand as GIMP and a stylesheet write them.
    readonly property string sunsetGpl: "GIMP Palette\nName: Sunset\nColumns: 3\n#\n255  94  77\tCoral\n"
        + "255 183   3\tAmber\n 38  70  83\tDeep Teal\n"
    readonly property string brandCss: ":root {\n  --brand-primary: #1e88e5;\n  --brand-accent: #ff5722;\n}\n"

    LocalFiles {
        id: files
    }

    Component {
        id: stackComponent
        StackView {
            width: testCase.width
            height: testCase.height
        }
    }

    Component {
        id: pageComponent
        PaletteHistoryPage {}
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
        TestStore.clear();
        tryVerify(() => TestStore.settled());
        noticesShown = [];
        TestFiles.clear();
        PaletteListSettings.sortOrder = PaletteHistoryModel.Oldest;
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function save(names) {
        for (const name of names)
            TestStore.add(name, testCase.blues);
        tryVerify(() => TestStore.settled());
    }

    function openPage() {
        const stack = createTemporaryObject(stackComponent, testCase);
        stack.push(pageComponent, {}, StackView.Immediate);
        return stack.currentItem;
    }

    function rowAt(page, index) {
        const list = findChild(page, "paletteList");
        list.forceLayout();
        tryVerify(() => list.itemAtIndex(index) !== null, 1000, "row " + index);
        return list.itemAtIndex(index);
    }

    function titles(page) {
        const list = findChild(page, "paletteList");
        const result = [];
        for (let i = 0; i < list.count; ++i)
            result.push(findChild(rowAt(page, i), "title").text);
        return result;
    }

    function storedNames() {
        return TestStore.palettes().map(palette => palette.name);
    }

    // Drags across the row (a fraction of the way, whole by default); stops
    // short of letting go when `release` is false.
    function swipe(row, endToStart, release, fraction) {
        const y = row.height / 2;
        const from = endToStart ? row.width - 8 : 8;
        const to = from + (endToStart ? -1 : 1) * (row.width - 16) * (fraction === undefined ? 1 : fraction);
        mousePress(row, from, y);
        for (let step = 1; step <= 12; ++step)
            mouseMove(row, from + (to - from) * step / 12, y, -1, Qt.LeftButton);
        if (release !== false)
            mouseRelease(row, to, y);
    }

    function test_anEmptyStoreShowsOnlyTheText() {
        const page = openPage();
        compare(page.header.title, "My Palettes");
        const empty = findChild(page, "emptyText");
        verify(empty.visible);
        compare(empty.text, "You haven't saved any palettes yet.");
        verify(!findChild(page, "paletteList").visible);
        // A palette saved meanwhile appears.
        save(["A"]);
        tryVerify(() => !empty.visible);
        compare(titles(page), ["A"]);
    }

    function test_palettesAreListedInTheOrderSaved() {
        save(["A", "B", "C"]);
        const page = openPage();
        compare(titles(page), ["A", "B", "C"]);
        const first = rowAt(page, 0);
        compare(findChild(first, "subtitle").text, "Created on: " + Qt.formatDate(new Date(), "dd/MM/yyyy"));
        compare(findChild(first, "swatch").color, Qt.color("#2196F3"));
        compare(first.key, TestStore.palettes()[0].key);
    }

    function test_aLongListScrollsToTheFocusedRowBesideItsScrollBar() {
        const names = [];
        for (let i = 0; i < 15; ++i)
            names.push("P" + i);
        save(names);
        const page = openPage();
        const list = findChild(page, "paletteList");
        const bar = list.ScrollBar.vertical;
        verify(bar.visible);
        compare(rowAt(page, 0).width, list.width - bar.width);
        rowAt(page, 0).forceActiveFocus(Qt.TabFocusReason);
        for (let i = 1; i < 15; ++i)
            keyClick(Qt.Key_Tab);
        const last = list.itemAtIndex(14);
        verify(last.activeFocus);
        verify(list.contentY > 0);
        verify(last.y + last.height <= list.contentY + list.height);
    }

    function test_swipingARowAwayDeletesItAndCancelBringsItBack() {
        save(["A", "B", "C"]);
        const before = TestStore.palettes()[1];
        const page = openPage();
        swipe(rowAt(page, 1), true);
        tryVerify(() => titles(page).length === 2);
        compare(titles(page), ["A", "C"]);
        compare(storedNames(), ["A", "C"]);
        compare(NoticeQueue.text, "B deleted");
        compare(NoticeQueue.actionLabel, "Cancel");

        NoticeQueue.pressAction();
        tryVerify(() => titles(page).length === 3);
        compare(titles(page), ["A", "B", "C"]);
        tryVerify(() => TestStore.settled());
        compare(TestStore.palettes()[1], before);
    }

    function test_whenTheNoticeEndsTheDeletionStands() {
        save(["A", "B", "C"]);
        const page = openPage();
        swipe(rowAt(page, 1), true);
        tryVerify(() => NoticeQueue.showing);
        // The notice's own five seconds, to the millisecond.
        TestClock.advanceBy(4999);
        verify(NoticeQueue.showing, "at 4999 ms");
        TestClock.advanceBy(1);
        verify(!NoticeQueue.showing, "at 5000 ms");
        tryVerify(() => TestStore.settled());
        compare(titles(page), ["A", "C"]);
        compare(storedNames(), ["A", "C"]);
    }

    function test_aSwipeTheOtherWayDoesNothing() {
        save(["A", "B", "C"]);
        const page = openPage();
        const row = rowAt(page, 1);
        swipe(row, false);
        compare(row.swipe.position, 0);
        TestEvents.settle(); // a deletion's write and change would have arrived
        compare(titles(page), ["A", "B", "C"]);
        verify(!NoticeQueue.showing);
        compare(storedNames(), ["A", "B", "C"]);
    }

    function test_midSwipeTheBinShowsOnRed() {
        save(["A"]);
        const page = openPage();
        const row = rowAt(page, 0);
        swipe(row, true, false, 0.4);
        verify(row.swipe.position < -0.3, row.swipe.position);
        const area = findChild(row, "binArea");
        verify(area !== null);
        compare(area.color, Qt.color("#D32F2F"));
        const bin = findChild(area, "bin");
        compare(bin.color, Qt.color("#FFFFFF"));
        compare(bin.text, Icons.deleteBin);
        compare(area.width - (bin.x + bin.width), 20);
        compare(bin.y + bin.height / 2, area.height / 2);
        // Brought back before letting go: nothing is deleted.
        for (let x = row.width * 0.6; x <= row.width - 8; x += 20)
            mouseMove(row, x, row.height / 2, -1, Qt.LeftButton);
        mouseRelease(row, row.width - 8, row.height / 2);
        tryVerify(() => row.swipe.position === 0);
        verify(!NoticeQueue.showing);
        compare(storedNames(), ["A"]);
    }

    function test_rightToLeftTheSwipeRunsFromTheLeftEdge() {
        save(["A", "B"]);
        const page = openPage();
        page.LayoutMirroring.enabled = true;
        page.LayoutMirroring.childrenInherit = true;
        const row = rowAt(page, 0);
        verify(row.mirrored);
        swipe(row, true);
        compare(row.swipe.position, 0);
        swipe(row, false, false, 0.4);
        const bin = findChild(findChild(row, "binArea"), "bin");
        compare(bin.x, 20);
        mouseRelease(row, row.width - 8, row.height / 2);
        tryVerify(() => NoticeQueue.showing);
        compare(NoticeQueue.text, "A deleted");
        compare(storedNames(), ["B"]);
    }

    function test_anUnnamedPaletteAndItsNotice() {
        TestStore.add(null, testCase.blues);
        tryVerify(() => TestStore.settled());
        const page = openPage();
        const row = rowAt(page, 0);
        compare(findChild(row, "title").text, "Unnamed Palette");
        // The keyboard's way to delete.
        row.forceActiveFocus(Qt.TabFocusReason);
        verify(row.visualFocus);
        verify(findChild(row, "focusRing").visible);
        keyClick(Qt.Key_Delete);
        tryVerify(() => findChild(page, "emptyText").visible);
        compare(NoticeQueue.text, "Palette deleted");
        NoticeQueue.pressAction();
        tryVerify(() => titles(page).length === 1);
        verify(!TestStore.palettes()[0].hasName);
    }

    function test_previewCircles_data() {
        return [
            { tag: "first color", jsonData: testCase.blues, color: "#2196F3" },
            { tag: "first pair's background", jsonData: testCase.pairs, color: "#F44336" },
            { tag: "message only", jsonData: testCase.messageOnly, color: "#9E9E9E" },
        ];
    }

    function test_previewCircles(data) {
        TestStore.add("P", data.jsonData);
        tryVerify(() => TestStore.settled());
        const page = openPage();
        compare(findChild(rowAt(page, 0), "swatch").color, Qt.color(data.color));
    }

    function test_aRowOpensItsPalette() {
        save(["A", "B"]);
        const page = openPage();
        const stack = page.StackView.view;
        const keys = TestStore.palettes().map(p => p.key);
        // A click, Return and Space each open the row's palette; back returns.
        const open = [() => mouseClick(rowAt(page, 1)), () => keyClick(Qt.Key_Return), () => keyClick(Qt.Key_Space)];
        const expected = [keys[1], keys[0], keys[0]];
        for (let i = 0; i < open.length; ++i) {
            if (i > 0)
                rowAt(page, 0).forceActiveFocus(Qt.TabFocusReason);
            open[i]();
            tryCompare(stack, "busy", false);
            compare(stack.currentItem.objectName, "paletteDetailPage");
            compare(stack.currentItem.paletteKey, expected[i]);
            compare(stack.currentItem.header.title, i === 0 ? "B" : "A");
            stack.pop(StackView.Immediate);
        }
        compare(stack.currentItem, page);
        // Tab goes on to the next row.
        rowAt(page, 0).forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        verify(rowAt(page, 1).activeFocus);
    }

    function test_aFailedDeleteIsShownAndTheRowComesBack() {
        save(["A", "B", "C"]);
        const page = openPage();
        TestStore.failNextWrite();
        swipe(rowAt(page, 1), true);
        tryVerify(() => testCase.noticesShown.length === 1);
        compare(testCase.noticesShown[0], "B deleted");
        // The store rolls back and the list with it.
        tryVerify(() => titles(page).length === 3);
        compare(titles(page), ["A", "B", "C"]);
        compare(storedNames(), ["A", "B", "C"]);
        NoticeQueue.dismiss();
        const error = testCase.noticesShown[1];
        verify(error.startsWith("The palette could not be deleted: "), error);
        verify(error.includes("No space left on device"), error);
    }

    function test_aFailedRestoreIsShownAndTheRowStaysAway() {
        save(["A", "B", "C"]);
        const page = openPage();
        swipe(rowAt(page, 1), true);
        tryVerify(() => NoticeQueue.showing);
        tryVerify(() => TestStore.settled());
        TestStore.failNextWrite();
        NoticeQueue.pressAction();
        tryVerify(() => testCase.noticesShown.length === 2);
        const error = testCase.noticesShown[1];
        verify(error.startsWith("The palette could not be restored: "), error);
        tryVerify(() => TestStore.settled());
        tryCompare(findChild(page, "paletteList"), "count", 2);
        compare(titles(page), ["A", "C"]);
        compare(storedNames(), ["A", "C"]);
    }

    // Picks `fileName` of the run's own folder in the import file dialog;
    // `beforeReading`, if given, runs between the choice and the reading.
    function importFile(page, fileName, beforeReading) {
        mouseClick(findChild(page.header, "importButton"));
        const dialog = findChild(page, "importFileDialog");
        tryCompare(dialog, "opened", true);
        verify(!dialog.saving);
        // All files, so that every name of the cases is listed.
        dialog.filterIndex = 1;
        dialog.openFolder(files.parentFolder(TestFiles.url("any")));
        const list = findChild(dialog, "fileList");
        let row = null;
        tryVerify(() => (row = findChild(list, "entry_" + fileName)) !== null, 2000, fileName);
        mouseClick(row);
        if (beforeReading)
            beforeReading();
        mouseClick(findChild(dialog, "acceptButton"));
        tryCompare(dialog, "visible", false);
        return dialog;
    }

    function test_importAddsThePaletteOfTheFile_data() {
        return [
            { tag: "gpl", file: "sunset.gpl", text: sunsetGpl, name: "Sunset",
              colors: [0xFFFF5E4D, 0xFFFFB703, 0xFF264653], names: ["Coral", "Amber", "Deep Teal"] },
            // Told by its content, named after the file.
            { tag: "hex codes", file: "brand.css", text: brandCss, name: "brand", colors: [0xFF1E88E5, 0xFFFF5722] },
            // The whole ending goes, not only ".json".
            { tag: "hex codes in a tokens file's name", file: "brand.tokens.json", text: "#1e88e5 #ff5722\n",
              name: "brand", colors: [0xFF1E88E5, 0xFFFF5722] },
        ];
    }

    function test_importAddsThePaletteOfTheFile(data) {
        save(["A"]);
        const page = openPage();
        TestFiles.write(data.file, data.text);
        importFile(page, data.file);
        tryVerify(() => testCase.noticesShown.length === 1);
        compare(testCase.noticesShown[0], "Imported " + data.name + ": " + data.colors.length + " colors");

        // A new record after the others, as the generator saves one.
        tryVerify(() => TestStore.settled());
        const palettes = TestStore.palettes();
        compare(palettes.length, 2);
        const added = palettes[1];
        compare(added.name, data.name);
        compare(added.flagged, false);
        verify(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/.test(added.id), added.id);
        verify(added.id !== palettes[0].id);
        const entries = JSON.parse(added.jsonData);
        compare(entries.map(entry => entry.color), data.colors);
        if (data.names)
            compare(entries.map(entry => entry.name), data.names);

        // The list shows it through the store, dated today.
        tryCompare(findChild(page, "paletteList"), "count", 2);
        compare(titles(page), ["A", data.name]);
        compare(findChild(rowAt(page, 1), "subtitle").text, "Created on: " + Qt.formatDate(new Date(), "dd/MM/yyyy"));
        compare(findChild(rowAt(page, 1), "swatch").color, Qt.color("#" + (data.colors[0] & 0xFFFFFF).toString(16).padStart(6, "0")));
    }

    function test_aFileThatCannotBeImportedSaysWhyAndAddsNothing_data() {
        return [
            { tag: "damaged", file: "broken.gpl", text: "GIMP Palette\nName: Broken\n255 94\n", says: "line 3" },
            { tag: "no colors", file: "empty.css", text: "body { margin: 0; }\n", says: "" },
            { tag: "too large", file: "huge.txt", size: 4 * 1024 * 1024 + 1, says: "the file is larger than 4 MiB" },
            { tag: "gone once chosen", file: "gone.gpl", text: sunsetGpl, removed: true,
              says: "No such file or directory" },
            // Neither may keep the worker waiting or reading for ever.
            // The dialog lists no FIFO: this one takes the chosen file's place.
            { tag: "a FIFO", file: "fifo.gpl", text: sunsetGpl, fifo: true, says: "it is not a regular file" },
            { tag: "a link to /dev/zero", file: "zero.gpl", linkTo: "/dev/zero", says: "it is not a regular file" },
        ];
    }

    function test_aFileThatCannotBeImportedSaysWhyAndAddsNothing(data) {
        save(["A"]);
        const page = openPage();
        if (data.text !== undefined)
            TestFiles.write(data.file, data.text);
        if (data.size !== undefined)
            TestFiles.writeSized(data.file, data.size);
        if (data.linkTo !== undefined)
            verify(TestFiles.link(data.file, data.linkTo));
        importFile(page, data.file, () => {
            if (data.removed || data.fifo)
                TestFiles.remove(data.file);
            if (data.fifo)
                verify(TestFiles.makeFifo(data.file));
        });
        tryVerify(() => testCase.noticesShown.length === 1);
        const notice = testCase.noticesShown[0];
        verify(notice.startsWith(data.file + " could not be imported: "), notice);
        verify(notice.includes(data.says), notice);
        verify(notice.length > (data.file + " could not be imported: ").length, notice);
        TestEvents.settle(); // a save after the failure would have been written
        verify(TestStore.settled());
        compare(storedNames(), ["A"]);
        compare(testCase.noticesShown.length, 1);
        compare(titles(page), ["A"]);
    }

    function test_aFailedWriteOfTheImportIsShown() {
        const page = openPage();
        TestFiles.write("sunset.gpl", sunsetGpl);
        TestStore.failNextWrite();
        importFile(page, "sunset.gpl");
        tryVerify(() => testCase.noticesShown.length === 1);
        const error = testCase.noticesShown[0];
        verify(error.startsWith("The palette could not be saved: "), error);
        verify(error.includes("No space left on device"), error);
        TestEvents.settle(); // the rollback's change reaches the list
        verify(TestStore.settled());
        compare(storedNames(), []);
        verify(findChild(page, "emptyText").visible);
    }

    function test_aCancelledImportChangesNothing() {
        save(["A"]);
        const page = openPage();
        TestFiles.write("sunset.gpl", sunsetGpl);
        mouseClick(findChild(page.header, "importButton"));
        const dialog = findChild(page, "importFileDialog");
        tryCompare(dialog, "opened", true);
        dialog.openFolder(files.parentFolder(TestFiles.url("any")));
        let row = null;
        tryVerify(() => (row = findChild(findChild(dialog, "fileList"), "entry_sunset.gpl")) !== null);
        mouseClick(row);
        mouseClick(findChild(dialog, "rejectButton"));
        tryCompare(dialog, "visible", false);
        TestEvents.settle(); // an import started anyway would have been read and saved
        verify(TestStore.settled());
        compare(testCase.noticesShown, []);
        compare(storedNames(), ["A"]);
    }

    function test_italianTexts() {
        useLanguage("it");
        const page = openPage();
        compare(page.header.title, "Le mie Palette");
        compare(findChild(page, "emptyText").text, "Non hai ancora salvato nessuna palette.");
        TestStore.add(null, testCase.blues);
        save(["B"]);
        const row = rowAt(page, 0);
        compare(findChild(row, "title").text, "Palette senza nome");
        compare(findChild(row, "subtitle").text, "Creata il: " + Qt.formatDate(new Date(), "dd/MM/yyyy"));
        swipe(rowAt(page, 1), true);
        tryVerify(() => NoticeQueue.showing);
        compare(NoticeQueue.text, "B eliminata");
        compare(NoticeQueue.actionLabel, "Annulla");
        NoticeQueue.dismiss();
        swipe(rowAt(page, 0), true);
        tryVerify(() => NoticeQueue.showing);
        compare(NoticeQueue.text, "Palette eliminata");
        NoticeQueue.dismiss();

        compare(findChild(page.header, "importButton").tip, "Importa…");
        TestFiles.write("sunset.gpl", testCase.sunsetGpl);
        importFile(page, "sunset.gpl");
        tryVerify(() => NoticeQueue.showing && NoticeQueue.text.startsWith("Sunset"));
        compare(NoticeQueue.text, "Sunset importata: 3 colori");
        NoticeQueue.dismiss();
        TestFiles.write("broken.gpl", "GIMP Palette\n255 94\n");
        importFile(page, "broken.gpl");
        tryVerify(() => NoticeQueue.showing && NoticeQueue.text.includes("broken.gpl"));
        verify(NoticeQueue.text.startsWith("Impossibile importare broken.gpl: "), NoticeQueue.text);
    }

    // ---- Finding palettes ----------------------------------------------------

    // Types into the search field as a user does, a key at a time.
    function search(page, text) {
        const field = findChild(page.header, "searchField");
        field.forceActiveFocus(Qt.MouseFocusReason);
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        // Keys for ASCII; what a keyboard layout would make of the rest.
        for (const c of text) {
            if (c.charCodeAt(0) < 128)
                keyClick(c);
            else
                field.insert(field.cursorPosition, c);
        }
        compare(field.text, text);
    }

    function test_nameSearchIgnoresCaseAndAccents_data() {
        return [
            { tag: "plain letters", text: "citta", found: ["Città di mare", "CITTADELLA"] },
            { tag: "capitals and an accent", text: "CITTÀ", found: ["Città di mare", "CITTADELLA"] },
            { tag: "every word, anywhere", text: "mare città", found: ["Città di mare"] },
            { tag: "inside a word", text: "ach", found: ["Beach"] },
            { tag: "the fallback name", text: "unnamed", found: ["Unnamed Palette"] },
            { tag: "hex letters are a name", text: "bea", found: ["Beach"] },
            { tag: "nothing", text: "zzz", found: [] },
        ];
    }

    function test_nameSearchIgnoresCaseAndAccents(data) {
        save(["Città di mare", "Beach", "CITTADELLA"]);
        TestStore.add(null, testCase.blues);
        tryVerify(() => TestStore.settled());
        const page = openPage();
        search(page, data.text);
        tryCompare(findChild(page, "paletteList"), "count", data.found.length);
        compare(titles(page), data.found);
        const empty = findChild(page, "emptyText");
        compare(empty.visible, data.found.length === 0);
        if (data.found.length === 0)
            compare(empty.text, "No palettes match");
        // Clearing the field lists every palette again.
        findChild(page.header, "clearSearchButton").clicked();
        compare(findChild(page.header, "searchField").text, "");
        compare(titles(page), ["Città di mare", "Beach", "CITTADELLA", "Unnamed Palette"]);
    }

    function colorsJson(colors) {
        return JSON.stringify(colors.map(c => ({ name: "c", color: c })));
    }

    function test_colorSearchListsPalettesHoldingANearColorNearestFirst() {
        TestStore.add("Reds", colorsJson([0xFFF44336]));
        TestStore.add("Near blue", colorsJson([0xFFF44336, 0xFF1E88E5])); // blue 600
        TestStore.add("Greens", colorsJson([0xFF4CAF50]));
        TestStore.add("Exact blue", colorsJson([0xFF2196F3]));
        TestStore.add("Pair on blue", '[{"type":"pair","bg":4280391411,"fg":4294967295,"ratio":3.1}]');
        tryVerify(() => TestStore.settled());
        const page = openPage();
        search(page, "#2196F3");
        tryCompare(findChild(page, "paletteList"), "count", 3);
        // Equally near palettes keep the list's order.
        compare(titles(page), ["Exact blue", "Pair on blue", "Near blue"]);
        search(page, "oklch(0.6 0.02 250)");
        compare(findChild(page, "emptyText").text, "No palettes match");
        search(page, "rgb(30 136 229)"); // blue 600 itself
        compare(titles(page), ["Near blue", "Exact blue", "Pair on blue"]);
        // A color's name is a palette's name too.
        search(page, "Greens");
        compare(titles(page), ["Greens"]);

        // A color picked with the picker searches for it; the picker starts
        // from the color searched for, read as CSS reads it (#rgba).
        search(page, "#4caf5080");
        mouseClick(findChild(page.header, "searchColorButton"));
        const picker = page.searchPicker;
        tryCompare(picker, "opened", true);
        compare(picker.color, Qt.rgba(0x4C / 255, 0xAF / 255, 0x50 / 255, 0x80 / 255));
        picker.colorPicked(Qt.color("#4CAF50"));
        compare(findChild(page.header, "searchField").text, "#4CAF50");
        compare(titles(page), ["Greens"]);
        picker.close();
    }

    function test_rowsShowAStripOfUpToEightOfTheirColors() {
        const ten = [];
        for (let i = 0; i < 10; ++i)
            ten.push(0xFF000000 + i * 0x111111);
        TestStore.add("Ten", colorsJson(ten));
        TestStore.add("Pair", '[{"type":"pair","bg":4294198070,"fg":4278190080,"ratio":7.1}]');
        tryVerify(() => TestStore.settled());
        const page = openPage();
        const strip = index => findChild(rowAt(page, index), "strip").colors;
        compare(strip(0).length, 8);
        compare(strip(0)[7], Qt.color("#777777"));
        compare(strip(1), [Qt.color("#F44336"), Qt.color("#000000")]);
        // The narrowest window keeps room for the date.
        page.StackView.view.width = 360;
        tryCompare(strip(0), "length", 4);
    }

    function starOf(row) {
        return findChild(row, "star");
    }

    function test_favouritesToggleAndFilterAcrossARestart() {
        save(["A", "B", "C"]);
        let page = openPage();
        const row = rowAt(page, 1);
        compare(starOf(row).iconText, Icons.starBorder);
        compare(starOf(row).tip, "Add to favourites");
        mouseClick(starOf(row));
        // At once, before any write or change has come back.
        compare(starOf(row).iconText, Icons.star);
        compare(starOf(row).tip, "Remove from favourites");
        mouseClick(starOf(rowAt(page, 2)));
        mouseClick(starOf(rowAt(page, 2))); // and off again
        tryVerify(() => TestStore.settled());
        compare(TestStore.palettes().map(p => p.flagged), [false, true, false]);

        const filter = findChild(page.header, "favouritesFilter");
        mouseClick(filter);
        verify(filter.checked);
        compare(titles(page), ["B"]);
        // Unmarked while the filter is on, it leaves the list.
        mouseClick(starOf(rowAt(page, 0)));
        tryVerify(() => findChild(page, "emptyText").visible);
        compare(findChild(page, "emptyText").text, "No palettes match");
        mouseClick(filter);
        verify(!filter.checked);
        mouseClick(starOf(rowAt(page, 0)));
        tryVerify(() => TestStore.settled());

        // What the next start reads from the file, and a new screen over it.
        compare(TestStore.palettesOnFile().map(p => p.name + (p.flagged ? "*" : "")), ["A*", "B", "C"]);
        page.StackView.view.destroy();
        page = openPage();
        compare(starOf(rowAt(page, 0)).iconText, Icons.star);
        mouseClick(findChild(page.header, "favouritesFilter"));
        compare(titles(page), ["A"]);
    }

    function test_aFailedStarIsShownAndTurnsBack() {
        save(["A"]);
        const page = openPage();
        TestStore.failNextWrite();
        mouseClick(starOf(rowAt(page, 0)));
        compare(starOf(rowAt(page, 0)).iconText, Icons.star);
        tryVerify(() => testCase.noticesShown.length === 1);
        const error = testCase.noticesShown[0];
        verify(error.startsWith("The favourite could not be saved: "), error);
        verify(error.includes("No space left on device"), error);
        tryCompare(starOf(rowAt(page, 0)), "iconText", Icons.starBorder);
        tryVerify(() => TestStore.settled());
        compare(TestStore.palettes()[0].flagged, false);
    }

    function test_eachSortAndItIsRemembered_data() {
        return [
            { tag: "oldest", order: PaletteHistoryModel.Oldest, stored: "oldest", shown: "Oldest first",
              titles: ["banana", "Àpple", "cherry", "apple"] },
            { tag: "newest", order: PaletteHistoryModel.Newest, stored: "newest", shown: "Newest first",
              titles: ["apple", "cherry", "Àpple", "banana"] },
            // Accents and case aside; equal names in the order saved.
            { tag: "name", order: PaletteHistoryModel.Name, stored: "name", shown: "By name",
              titles: ["Àpple", "apple", "banana", "cherry"] },
        ];
    }

    function test_eachSortAndItIsRemembered(data) {
        save(["banana", "Àpple", "cherry", "apple"]);
        const page = openPage();
        const choice = findChild(page.header, "sortChoice");
        // The keyboard's way through the drop-down, from the first order.
        choice.forceActiveFocus(Qt.TabFocusReason);
        for (let i = 0; i < data.order; ++i)
            keyClick(Qt.Key_Down);
        compare(choice.displayText, data.shown);
        compare(PaletteListSettings.sortOrder, data.order);
        compare(titles(page), data.titles);
        compare(TestPreferences.members()["huelark.paletteSort"], data.order === 0 ? undefined : data.stored);
        // A palette saved meanwhile goes to its place.
        save(["avocado"]);
        tryCompare(findChild(page, "paletteList"), "count", 5);
        const expected = { 0: [...data.titles, "avocado"], 1: ["avocado", ...data.titles],
            2: ["Àpple", "apple", "avocado", "banana", "cherry"] }[data.order];
        compare(titles(page), expected);
        // A new screen opens as it was left.
        page.StackView.view.destroy();
        compare(titles(openPage()), expected);
    }

    function test_duplicateOpensTheCopyAndTheListShowsIt() {
        const names = [];
        for (let i = 0; i < 20; ++i)
            names.push("P" + i);
        save(names);
        const page = openPage();
        const stack = page.StackView.view;
        mouseClick(rowAt(page, 0));
        tryCompare(stack, "busy", false);
        const detail = stack.currentItem;
        const duplicate = findChild(detail.header, "duplicateButton");
        compare(duplicate.tip, "Duplicate");
        mouseClick(duplicate);
        tryVerify(() => stack.currentItem !== detail && stack.currentItem.objectName === "paletteDetailPage");
        compare(stack.currentItem.header.title, "Copy of P0");
        compare(stack.depth, 2);
        tryVerify(() => TestStore.settled());
        const palettes = TestStore.palettes();
        compare(palettes.length, 21);
        const copy = palettes[20];
        compare(stack.currentItem.paletteKey, copy.key);
        compare(copy.name, "Copy of P0");
        compare(copy.jsonData, palettes[0].jsonData);
        verify(copy.id !== palettes[0].id);
        compare(copy.flagged, false);

        // Back on the list the copy is in view and highlighted.
        stack.pop(StackView.Immediate);
        const list = findChild(page, "paletteList");
        compare(list.currentIndex, 20);
        const row = rowAt(page, 20);
        verify(row.y >= list.contentY && row.y + row.height <= list.contentY + list.height);
        compare(findChild(row, "rowBackground").color, Theme.secondaryContainer);
        compare(findChild(rowAt(page, 19), "rowBackground").color, Theme.surface);
    }

    function test_italianDuplicateAndSearchTexts() {
        save(["Mare"]);
        TestStore.add(null, testCase.blues);
        tryVerify(() => TestStore.settled());
        let page = openPage();
        // The fallback name a search finds follows the language.
        search(page, "senza");
        compare(findChild(page, "paletteList").count, 0);
        useLanguage("it");
        tryCompare(findChild(page, "paletteList"), "count", 1);
        compare(titles(page), ["Palette senza nome"]);
        page.StackView.view.destroy();
        page = openPage();
        compare(findChild(page.header, "searchPlaceholder").text, "Cerca per nome o #colore");
        compare(findChild(page.header, "favouritesFilter").text, "Solo preferite");
        compare(findChild(page.header, "sortChoice").displayText, "Prima le meno recenti");
        compare(starOf(rowAt(page, 0)).tip, "Aggiungi alle preferite");
        search(page, "zzz");
        compare(findChild(page, "emptyText").text, "Nessuna palette corrisponde");
        search(page, "");
        const stack = page.StackView.view;
        mouseClick(rowAt(page, 0));
        tryCompare(stack, "busy", false);
        compare(findChild(stack.currentItem.header, "duplicateButton").tip, "Duplica");
        mouseClick(findChild(stack.currentItem.header, "duplicateButton"));
        tryVerify(() => stack.currentItem.header.title === "Copia di Mare");
    }

    function test_keyboardPagingAndDeleteWithUndo() {
        const names = [];
        for (let i = 0; i < 40; ++i)
            names.push("P" + i);
        save(names);
        const page = openPage();
        const list = findChild(page, "paletteList");
        const inView = row => {
            const item = list.itemAtIndex(row);
            return item !== null && item.activeFocus && item.y >= list.contentY - 0.5
                && item.y + item.height <= list.contentY + list.height + 0.5;
        };
        rowAt(page, 0).forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_End);
        verify(inView(39), "End");
        keyClick(Qt.Key_Home);
        verify(inView(0), "Home");
        const page1 = page.rowsPerPage;
        verify(page1 > 1 && page1 < 40, page1);
        keyClick(Qt.Key_PageDown);
        verify(inView(page1), "PageDown");
        keyClick(Qt.Key_PageDown);
        verify(inView(2 * page1), "PageDown twice");
        keyClick(Qt.Key_PageUp);
        verify(inView(page1), "PageUp");
        keyClick(Qt.Key_Down);
        verify(inView(page1 + 1), "Down");
        keyClick(Qt.Key_Up);
        keyClick(Qt.Key_PageUp);
        keyClick(Qt.Key_PageUp); // at the top it stays there
        verify(inView(0), "PageUp at the top");

        // Delete on the focused row, as a swipe: the notice, and Cancel.
        keyClick(Qt.Key_End);
        keyClick(Qt.Key_Delete);
        tryCompare(list, "count", 39);
        compare(NoticeQueue.text, "P39 deleted");
        compare(storedNames().length, 39);
        NoticeQueue.pressAction();
        tryCompare(list, "count", 40);
        compare(findChild(rowAt(page, 39), "title").text, "P39");
    }

    function test_typingOnTheListTypesIntoTheSearch() {
        save(["Sea", "Sky", "Sand"]);
        const page = openPage();
        rowAt(page, 0).forceActiveFocus(Qt.TabFocusReason);
        keyClick("s");
        const field = findChild(page.header, "searchField");
        verify(field.activeFocus);
        keyClick("k");
        compare(field.text, "sk");
        compare(titles(page), ["Sky"]);
        // Keys that act write nothing, even where they come with a character.
        rowAt(page, 0).forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Escape);
        keyClick(Qt.Key_A, Qt.ControlModifier);
        keyClick(Qt.Key_Delete);
        compare(field.text, "sk");
        tryVerify(() => NoticeQueue.showing);
        NoticeQueue.pressAction(); // the Delete's
        // Down goes back to the rows.
        keyClick(Qt.Key_Down);
        verify(rowAt(page, 0).activeFocus);
    }

    function test_anImportedPaletteIsScrolledIntoViewAndHighlighted() {
        const names = [];
        for (let i = 0; i < 30; ++i)
            names.push("P" + i);
        save(names);
        const page = openPage();
        search(page, "P1"); // the import would be hidden by this
        const list = findChild(page, "paletteList");
        compare(list.contentY, list.originY);
        TestFiles.write("sunset.gpl", sunsetGpl);
        importFile(page, "sunset.gpl");
        tryVerify(() => testCase.noticesShown.length === 1);
        compare(findChild(page.header, "searchField").text, "");
        tryCompare(list, "count", 31);
        compare(list.currentIndex, 30);
        const row = rowAt(page, 30);
        compare(findChild(row, "title").text, "Sunset");
        verify(row.y >= list.contentY && row.y + row.height <= list.contentY + list.height,
               row.y + " in " + list.contentY + ".." + (list.contentY + list.height));
        compare(findChild(row, "rowBackground").color, Theme.secondaryContainer);
    }
}
