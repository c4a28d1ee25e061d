import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// Our share sheet on a desktop without e-mail or a file manager (no bus):
// the actions it cannot offer say why, copying and saving a copy are
// confirmed by a notice, and a copy is offered under the palette's name.
TestCase {
    id: testCase
    name: "ShareSheet"
    width: 440
    height: 860
    visible: true
    when: windowShown

    LocalFiles {
        id: files
    }

    Component {
        id: shareSheetComponent
        ShareSheet {}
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
        TestFiles.clear();
        while (NoticeQueue.showing)
            NoticeQueue.dismiss();
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function openShareSheet() {
        TestFiles.write("palette.pdf", "%PDF-1.4\n");
        const sheet = createTemporaryObject(shareSheetComponent, testCase);
        sheet.sheet = TestShare.openSheet(TestFiles.path("palette.pdf"), "Here's the palette I created:  My Blues!",
                                          "my-blues.pdf");
        tryCompare(sheet, "opened", true);
        return sheet;
    }

    function test_aDisabledActionSaysWhy_data() {
        return [
            { tag: "en", language: "en", email: "Needs a desktop session", folder: "Needs a file manager on the desktop" },
            { tag: "it", language: "it", email: "Richiede una sessione desktop", folder: "Richiede un file manager sul desktop" },
        ];
    }

    function test_aDisabledActionSaysWhy(data) {
        useLanguage(data.language);
        const sheet = openShareSheet();
        const reasons = {
            sendByEmail: data.email,
            showInFolder: data.folder,
            openInViewer: null,
            saveCopy: null,
            copyToClipboard: null,
        };
        for (const name in reasons) {
            const row = findChild(sheet, name);
            const reason = findChild(row, "reason");
            compare(row.enabled, reasons[name] === null, name);
            compare(reason.visible, reasons[name] !== null, name);
            if (reasons[name] !== null) {
                compare(reason.text, reasons[name]);
                // Wrapped inside the row, not cut off.
                verify(reason.height <= row.height, name);
            }
        }
    }

    function test_copyingSaysSo() {
        const sheet = openShareSheet();
        mouseClick(findChild(sheet, "copyToClipboard"));
        compare(NoticeQueue.text, "Copied to the clipboard");
    }

    function test_aCopyIsOfferedUnderThePaletteNameAndSaysWhereItWent() {
        const sheet = openShareSheet();
        mouseClick(findChild(sheet, "saveCopy"));
        const saveDialog = findChild(sheet, "saveDialog");
        tryCompare(saveDialog, "opened", true);
        const field = findChild(saveDialog, "fileNameField");
        compare(field.text, "my-blues.pdf");
        saveDialog.openFolder(TestFiles.url(""));
        field.forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryCompare(saveDialog, "visible", false);
        compare(TestFiles.read("my-blues.pdf"), "%PDF-1.4\n");
        compare(NoticeQueue.text, "Copy saved to " + files.displayPath(TestFiles.url("my-blues.pdf")));
    }
}
