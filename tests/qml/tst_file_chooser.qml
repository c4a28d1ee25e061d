import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// Our file dialog: Return accepts, every opening starts afresh, saving over a
// file asks first, and every label is in the program's language and whole.
TestCase {
    id: testCase
    name: "FileChooser"
    width: 440
    height: 860
    visible: true
    when: windowShown

    LocalFiles {
        id: files
    }

    Component {
        id: chooserComponent
        FileChooserDialog {
            title: "Choose"
            acceptLabel: "Save"
            nameFilters: ["Palettes (*.gpl *.css)", "All files (*)"]
        }
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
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
        TestFiles.clear();
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function folder() {
        return files.parentFolder(TestFiles.url("any"));
    }

    // A dialog open on the run's own folder, its list loaded.
    function openChooser(properties) {
        const dialog = createTemporaryObject(chooserComponent, testCase,
                                             Object.assign({ currentFolder: folder() }, properties));
        acceptedSpy.target = dialog;
        acceptedSpy.clear();
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function row(dialog, name) {
        let found = null;
        tryVerify(() => (found = findChild(findChild(dialog, "fileList"), "entry_" + name)) !== null, 2000, name);
        return found;
    }

    function type(dialog, name) {
        const field = findChild(dialog, "fileNameField");
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Delete);
        field.insert(0, name);
    }

    function test_returnAcceptsTheNameTyped() {
        const dialog = openChooser({ saving: true, selectedFile: TestFiles.url("suggested.gpl") });
        const field = findChild(dialog, "fileNameField");
        compare(field.text, "suggested.gpl");
        // The name is selected without its ending, ready to be typed over.
        verify(field.activeFocus);
        compare(field.selectedText, "suggested");
        keyClick(Qt.Key_N);
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "visible", false);
        compare(acceptedSpy.count, 1);
        compare(dialog.selectedFile, TestFiles.url("n.gpl"));
        compare(dialog.currentFolder, folder());
    }

    function test_savingOverAFileAsks_data() {
        return [
            { tag: "replace", button: "replaceButton", accepted: 1 },
            { tag: "cancel", button: "keepButton", accepted: 0 },
            { tag: "escape", accepted: 0 },
        ];
    }

    function test_savingOverAFileAsks(data) {
        TestFiles.write("taken.gpl", "GIMP Palette\n");
        const dialog = openChooser({ saving: true });
        type(dialog, "taken.gpl");
        keyClick(Qt.Key_Return);
        const question = findChild(dialog, "replaceQuestion");
        tryCompare(question, "opened", true);
        compare(findChild(question, "title").text, "Replace “taken.gpl”?");
        compare(findChild(question, "replaceText").text, "A file with this name already exists in "
                + files.displayPath(folder()) + ". Replacing it overwrites what it holds.");
        verify(findChild(question, "keepButton").activeFocus);
        if (data.button)
            mouseClick(findChild(question, data.button));
        else
            keyClick(Qt.Key_Escape);
        tryCompare(question, "visible", false);
        compare(acceptedSpy.count, data.accepted);
        compare(dialog.visible, data.accepted === 0);
        if (data.accepted)
            compare(dialog.selectedFile, TestFiles.url("taken.gpl"));
    }

    // A new name, or a file picked when opening, asks nothing.
    function test_openingAFileAsksNothing() {
        TestFiles.write("sunset.gpl", "GIMP Palette\n");
        const dialog = openChooser({ saving: false });
        verify(!findChild(dialog, "acceptButton").enabled);
        verify(!findChild(dialog, "fileNameField").visible);
        const sunset = row(dialog, "sunset.gpl");
        sunset.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "visible", false);
        compare(acceptedSpy.count, 1);
        compare(dialog.selectedFile, TestFiles.url("sunset.gpl"));
    }

    // The wrong file was picked twice from a dialog that kept the last one.
    function test_eachOpeningStartsAfresh() {
        for (let i = 0; i < 40; ++i)
            TestFiles.write("palette-" + String(i).padStart(2, "0") + ".gpl", "GIMP Palette\n");
        TestFiles.write("notes.txt", "");
        const dialog = openChooser({ saving: false });
        const list = findChild(dialog, "fileList");
        tryCompare(list, "count", 40);
        list.positionViewAtEnd();
        mouseClick(row(dialog, "palette-39.gpl"));
        verify(findChild(dialog, "acceptButton").enabled);
        verify(list.contentY > 0);
        dialog.filterIndex = 1;
        tryCompare(list, "count", 41);
        mouseClick(findChild(dialog, "rejectButton"));
        tryCompare(dialog, "visible", false);

        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.filterIndex, 0);
        tryCompare(list, "count", 40);
        compare(list.contentY, list.originY);
        // The keys start from the first row; nothing is chosen.
        compare(list.currentIndex, 0);
        verify(!findChild(dialog, "acceptButton").enabled);
        verify(!row(dialog, "palette-00.gpl").selected);
        compare(acceptedSpy.count, 0);
    }

    function test_foldersOpenAndUpGoesBack() {
        verify(TestFiles.makeFolder("inner"));
        TestFiles.write("inner/deep.gpl", "GIMP Palette\n");
        const dialog = openChooser({ saving: true });
        // Folders first.
        const inner = row(dialog, "inner");
        compare(findChild(dialog, "fileList").itemAtIndex(0), inner);
        inner.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return); // opens the folder, accepts nothing
        compare(acceptedSpy.count, 0);
        compare(dialog.folder, TestFiles.url("inner"));
        compare(findChild(dialog, "folderPath").text, files.displayPath(TestFiles.url("inner")));
        mouseClick(row(dialog, "deep.gpl"));
        compare(findChild(dialog, "fileNameField").text, "deep.gpl");
        mouseClick(findChild(dialog, "upButton"));
        compare(dialog.folder, folder());
        row(dialog, "inner");
    }

    // A long filter name (a theme format's) goes under its label in a
    // narrow dialog (328 wide in a 360 window) rather than being cut short.
    function test_labelsAreTranslatedAndWhole_data() {
        const english = { language: "en", name: "File name", filter: "Filter", cancel: "Cancel",
                          up: "Up one folder", home: "Home folder" };
        const italian = { language: "it", name: "Nome file", filter: "Filtro", cancel: "Annulla",
                          up: "Cartella superiore", home: "Cartella Home" };
        const palettes = { filters: ["Palettes (*.gpl *.css)", "All files (*)"], shown: "Palettes" };
        const theme = { filters: ["Tema web (CSS, chiaro e scuro) (*.css)"], shown: "Tema web (CSS, chiaro e scuro)" };
        return [
            Object.assign({ tag: "en", width: 408 }, english, palettes),
            Object.assign({ tag: "it", width: 408 }, italian, palettes),
            Object.assign({ tag: "it, a theme's filter", width: 408 }, italian, theme),
            Object.assign({ tag: "it, a theme's filter, narrow", width: 328 }, italian, theme)
        ];
    }

    function test_labelsAreTranslatedAndWhole(data) {
        useLanguage(data.language);
        const dialog = openChooser({ saving: true, selectedFile: TestFiles.url("a.gpl"), width: data.width });
        // Set here: a list given to the dialog as it is made arrives empty.
        dialog.nameFilters = data.filters;
        verify(dialog.modal); // over the dialogs' scrim
        compare(findChild(dialog, "fileNameLabel").text, data.name);
        compare(findChild(dialog, "filterLabel").text, data.filter);
        compare(findChild(dialog, "rejectButton").text, data.cancel);
        compare(findChild(dialog, "upButton").tip, data.up);
        compare(findChild(dialog, "homeButton").tip, data.home);
        for (const name of ["fileNameLabel", "filterLabel"]) {
            const label = findChild(dialog, name);
            verify(label.width >= label.implicitWidth, name + " " + label.width + " < " + label.implicitWidth);
        }
        const filterBox = findChild(dialog, "filterBox");
        compare(filterBox.displayText, data.shown);
        tryVerify(() => filterBox.width >= filterBox.implicitWidth, 1000,
                  filterBox.width + " < " + filterBox.implicitWidth);
        const folderPath = findChild(dialog, "folderPath");
        verify(folderPath.x + folderPath.width <= dialog.width);
    }
}
