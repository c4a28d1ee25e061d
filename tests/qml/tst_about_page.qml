import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services

// The about screen: the version the platform reports, "Unknown" until then;
// the about box with what was known at the tap; the licence page.
TestCase {
    id: testCase
    name: "AboutPage"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
        }
    }

    Component {
        id: aboutComponent
        AboutPage {}
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    property var stack
    property var page

    function useLanguage(code) {
        if (LocaleProvider.currentLocaleString() === code)
            return;
        localeSpy.clear();
        LocaleProvider.setLocale(code);
        localeSpy.wait();
    }

    function init() {
        useLanguage("en");
        // A new process, as far as the version is concerned.
        VersionInfo.forget();
        stack = createTemporaryObject(stackComponent, testCase);
        page = stack.push(aboutComponent, {}, StackView.Immediate);
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function versionText() {
        return findChild(findChild(page, "versionRow"), "subtitle").text;
    }

    function openAboutBox() {
        mouseClick(findChild(page, "licensesRow"));
        const box = findChild(page, "aboutBox");
        tryCompare(box, "opened", true);
        return box;
    }

    function test_versionText_data() {
        return [
            { tag: "with build", productVersion: "1.2.0+7", shown: "1.2.0 build 7" },
            { tag: "without build", productVersion: "1.2.0", shown: "1.2.0 build " }
        ];
    }

    function test_versionText(data) {
        compare(VersionInfo.requests, 1);
        compare(versionText(), "Unknown build Unknown");
        VersionInfo.reply("Huelark", data.productVersion);
        compare(versionText(), data.shown);
    }

    // Once answered, later visits show the version at once, without asking.
    function test_askedOncePerProcess() {
        VersionInfo.reply("Huelark", "1.2.0+7");
        stack.pop(StackView.Immediate);
        page = stack.push(aboutComponent, {}, StackView.Immediate);
        compare(versionText(), "1.2.0 build 7");
        compare(VersionInfo.requests, 1);
    }

    function test_aboutBoxBeforeTheAnswerShowsUnknown() {
        const box = openAboutBox();
        compare(findChild(box.contentItem, "aboutName").text, "Unknown");
        compare(findChild(box.contentItem, "aboutVersion").text, "Unknown");
        // What the box was given stays, even when the answer comes meanwhile.
        VersionInfo.reply("Huelark", "1.2.0+7");
        compare(findChild(box.contentItem, "aboutVersion").text, "Unknown");
        mouseClick(findChild(box.footer, "closeButton"));
        tryCompare(box, "visible", false);
        compare(stack.depth, 1);

        // The next tap shows the answer, the version without its build.
        openAboutBox();
        compare(findChild(box.contentItem, "aboutName").text, "Huelark");
        compare(findChild(box.contentItem, "aboutVersion").text, "1.2.0");
    }

    function test_leavingBeforeTheAnswerChangesNothing() {
        stack.clear(StackView.Immediate);
        tryVerify(() => findChild(stack, "aboutPage") === null);
        VersionInfo.reply("Huelark", "1.2.0+7");
        compare(VersionInfo.version, "1.2.0");
        compare(stack.depth, 0);
    }

    function test_licencesOpenFromTheBoxAndShowTheirTexts() {
        VersionInfo.reply("Huelark", "1.2.0+7");
        const box = openAboutBox();
        mouseClick(findChild(box.footer, "viewLicensesButton"));
        tryCompare(box, "visible", false);
        tryCompare(stack, "depth", 2);
        const licenses = stack.currentItem;
        compare(licenses.objectName, "licensePage");
        compare(licenses.header.title, "Licenses");
        tryCompare(stack, "busy", false);
        const list = findChild(licenses, "componentList");
        compare(findChild(licenses, "licenseName").text, "Huelark");
        compare(findChild(licenses, "licenseVersion").text, "1.2.0");

        // Qt, the first component, shows its whole licence.
        mouseClick(list.itemAtIndex(0));
        tryCompare(stack, "depth", 3);
        tryCompare(stack, "busy", false);
        compare(stack.currentItem.header.title, "Qt");
        verify(findChild(stack.currentItem, "licenseText").text.includes("GNU LESSER GENERAL PUBLIC LICENSE"));

        // Back to the list, then back to the about screen.
        mouseClick(findChild(stack.currentItem.header, "leadingButton"));
        tryCompare(stack, "depth", 2);
        tryCompare(stack, "busy", false);
        mouseClick(findChild(stack.currentItem.header, "leadingButton"));
        tryCompare(stack, "depth", 1);
        compare(stack.currentItem, page);
    }

    function test_labelsFollowTheLanguage() {
        useLanguage("it");
        compare(page.header.title, "Informazioni");
        compare(findChild(findChild(page, "versionRow"), "title").text, "Versione dell'app");
        compare(findChild(findChild(page, "licensesRow"), "title").text, "Licenze software");
        const box = openAboutBox();
        compare(findChild(box.footer, "viewLicensesButton").text, "Visualizza licenze");
        compare(findChild(box.footer, "closeButton").text, "Chiudi");
        mouseClick(findChild(box.footer, "viewLicensesButton"));
        tryCompare(stack, "depth", 2);
        compare(stack.currentItem.header.title, "Licenze");
    }
}
