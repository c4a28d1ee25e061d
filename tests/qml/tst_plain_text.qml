import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// Names come from files: a palette or color name holding markup shows as the
// characters it is made of, on every screen that shows it, and asks nothing
// of the network or the disk. Every text those screens show is plain text.
TestCase {
    id: testCase
    name: "PlainText"
    width: 440
    height: 760
    visible: true
    when: windowShown

    // Taller than any line of text, so a loaded image would show in the height.
    readonly property int imageSize: 256
    readonly property string server: "http://127.0.0.1:" + TestHttp.port

    Component {
        id: stackComponent
        StackView {
            width: testCase.width
            height: testCase.height
        }
    }
    Component {
        id: historyComponent
        PaletteHistoryPage {}
    }
    Component {
        id: aboutComponent
        AboutPage {}
    }
    Component {
        id: noticeComponent
        NoticeHost {}
    }
    Component {
        id: shareSheetComponent
        ShareSheet {}
    }
    // Asks the server for an image after everything before it has asked; a
    // path of its own each time, as images are cached.
    property int probes: 0
    Component {
        id: probeComponent
        Image {
            source: testCase.server + "/probe" + testCase.probes + ".png"
        }
    }

    function init() {
        while (NoticeQueue.showing)
            NoticeQueue.dismiss();
        TestStore.clear();
        tryVerify(() => TestStore.settled());
        TestFiles.clear();
        TestHttp.clear();
    }

    // A palette whose own name and every name inside it are `name`: a color,
    // a contrast pair and a message.
    function save(name) {
        const entries = [{ name: name, color: 4280391411 },
                         { type: "pair", name: name, bg: 4294198070, fg: 4278190080, ratio: 7.1 },
                         { type: "message", text: name }];
        TestStore.add(name, JSON.stringify(entries));
        tryVerify(() => TestStore.settled());
    }

    function openHistory() {
        const stack = createTemporaryObject(stackComponent, testCase);
        stack.push(historyComponent, {}, StackView.Immediate);
        createTemporaryObject(noticeComponent, testCase);
        return stack.currentItem;
    }

    function firstRow(page) {
        const list = findChild(page, "paletteList");
        list.forceLayout();
        tryVerify(() => list.itemAtIndex(0) !== null);
        return list.itemAtIndex(0);
    }

    function openDetail(history) {
        const stack = history.StackView.view;
        mouseClick(firstRow(history));
        tryCompare(stack, "busy", false);
        compare(stack.currentItem.objectName, "paletteDetailPage");
        return stack.currentItem;
    }

    function detailRow(page, index) {
        const list = findChild(page, "entryList");
        list.positionViewAtIndex(index, ListView.Contain);
        tryVerify(() => list.itemAtIndex(index) !== null);
        return list.itemAtIndex(index);
    }

    function openRenameDialog(page) {
        mouseClick(findChild(page.header, "renameButton"));
        const dialog = findChild(page, "renameDialog");
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    // Our own share sheet for the page's share message.
    function openShareSheet(page) {
        TestFiles.write("palette.pdf", "%PDF-1.4\n");
        const sheet = createTemporaryObject(shareSheetComponent, testCase);
        sheet.sheet = TestShare.openSheet(TestFiles.path("palette.pdf"), page.shareMessage);
        tryCompare(sheet, "opened", true);
        return sheet;
    }

    // The texts shown anywhere in the window (popups included) that are not
    // plain text, described for the failure message.
    function notPlain() {
        waitForRendering(testCase);
        return TestItems.texts(testCase.Window.window.contentItem)
            .filter(text => text.textFormat !== Text.PlainText)
            .map(text => text.className + " " + text.objectName + " " + JSON.stringify(text.text));
    }

    // What each shown text holding `name` reads and how it is drawn: every
    // one should read `expected` and be plain.
    function shownWith(name) {
        waitForRendering(testCase);
        return TestItems.texts(testCase.Window.window.contentItem).filter(text => String(text.text).includes(name));
    }

    function checkShown(item, expected, where) {
        verify(item !== null, where);
        compare(item.text, expected, where);
        compare(item.textFormat, Text.PlainText, where);
        verify(item.implicitHeight < testCase.imageSize / 2, where + ": no image in the line");
    }

    function test_markupInANameShowsAsTypedAndLoadsNothing_data() {
        return [
            { tag: "web image", name: '<b>x</b><img src="' + testCase.server + '/t.png">' },
            { tag: "file image", name: '<b>x</b><img src="' + TestFiles.url("t.png") + '">' },
            { tag: "font and link", name: '<font size="7">x</font><a href="' + testCase.server + '/link">y</a>' },
        ];
    }

    function test_markupInANameShowsAsTypedAndLoadsNothing(data) {
        TestFiles.writeImage("t.png", testCase.imageSize);
        save(data.name);
        const history = openHistory();
        checkShown(findChild(firstRow(history), "title"), data.name, "My Palettes row");

        const page = openDetail(history);
        checkShown(findChild(page.header, "titleText"), data.name, "title bar");
        // The sheet a share would capture, its first page laid out.
        const sheet = page.createSheet();
        verify(sheet.nextPage());
        checkShown(findChild(sheet, "heading"), data.name, "sheet heading");
        checkShown(findChild(detailRow(page, 0), "name"), data.name, "color row");
        checkShown(findChild(detailRow(page, 1), "name"), data.name, "pair row");
        checkShown(findChild(detailRow(page, 2), "message"), data.name, "message row");
        const sheetRows = findChild(sheet, "rows");
        checkShown(findChild(sheetRows.itemAtIndex(0), "name"), data.name, "sheet color row");
        checkShown(findChild(sheetRows.itemAtIndex(2), "message"), data.name, "sheet message row");
        for (const text of shownWith(data.name))
            compare(text.textFormat, Text.PlainText, text.objectName);

        const rename = openRenameDialog(page);
        compare(findChild(rename, "nameField").text, data.name);
        rename.close();
        tryCompare(rename, "visible", false);

        const share = openShareSheet(page);
        checkShown(findChild(share, "message"), "Here's the palette I created:  " + data.name + "!", "share sheet");
        share.close();
        tryCompare(share, "visible", false);

        // Back on My Palettes, Delete removes the row with a notice naming it.
        page.StackView.view.pop(StackView.Immediate);
        firstRow(history).forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Delete);
        tryCompare(NoticeQueue, "showing", true);
        const notice = findChild(testCase, "noticeText");
        tryVerify(() => notice !== null && notice.visible);
        checkShown(notice, data.name + " deleted", "notice");

        // The server hears the probe, asked after every screen above had
        // drawn; nothing else reached it.
        ++testCase.probes;
        const probe = createTemporaryObject(probeComponent, testCase);
        tryCompare(probe, "status", Image.Ready);
        compare(TestHttp.requests(), ["/probe" + testCase.probes + ".png"]);
    }

    // Ordinary names, every screen the palette passes through: each text
    // drawn, our controls' and the style's, is plain.
    function test_everyTextOnThePaletteScreensIsPlain() {
        save("My Blues");
        const history = openHistory();
        firstRow(history);
        compare(notPlain(), [], "My Palettes");

        const page = openDetail(history);
        compare(notPlain(), [], "detail page");

        // An icon button's tooltip, as hover or focus would show it.
        const tip = findChild(page.header, "exportButton").tooltip;
        tip.open();
        tryVerify(() => tip.opened);
        compare(notPlain(), [], "tooltip");
        tip.close();
        tryVerify(() => !tip.visible);

        const rename = openRenameDialog(page);
        compare(notPlain(), [], "rename dialog");
        rename.close();
        tryCompare(rename, "visible", false);

        // Clicked without the pointer, whose hover would raise the tooltip.
        findChild(page.header, "exportButton").clicked();
        const formats = findChild(page, "exportFormatDialog");
        tryCompare(formats, "opened", true);
        compare(notPlain(), [], "export formats");
        formats.close();
        tryCompare(formats, "visible", false);

        TestShare.holdPdf();
        findChild(page.header, "shareButton").clicked();
        const progress = findChild(page, "progressDialog");
        tryCompare(progress, "opened", true);
        compare(notPlain(), [], "progress dialog");
        TestShare.releasePdf();
        tryCompare(progress, "visible", false);
        tryVerify(() => !page.busy);
        TestShare.finishShare();

        const share = openShareSheet(page);
        compare(notPlain(), [], "share sheet");
        share.close();
        tryCompare(share, "visible", false);

        page.StackView.view.pop(StackView.Immediate);
        firstRow(history).forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Delete);
        tryCompare(NoticeQueue, "showing", true);
        tryVerify(() => findChild(testCase, "noticeAction").visible);
        compare(notPlain(), [], "deletion notice with its action");
    }

    // The licence texts ship with the program but are files all the same.
    function test_theAboutBoxAndTheLicenceTextsArePlain() {
        const stack = createTemporaryObject(stackComponent, testCase);
        const about = stack.push(aboutComponent, {}, StackView.Immediate);
        findChild(about, "licensesRow").clicked();
        const box = findChild(about, "aboutBox");
        tryCompare(box, "opened", true);
        compare(notPlain(), [], "about box");

        findChild(box.footer, "viewLicensesButton").clicked();
        tryCompare(stack, "depth", 2);
        tryCompare(stack, "busy", false);
        compare(notPlain(), [], "licence list");

        stack.currentItem.openLicense(0);
        tryCompare(stack, "depth", 3);
        tryCompare(stack, "busy", false);
        verify(findChild(stack.currentItem, "licenseText").text.length > 0);
        compare(notPlain(), [], "licence text");
    }
}
