import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The home page's drawer in the real window: each entry closes it, then a new
// page goes on the stack; back returns to the home page with it closed.
TestCase {
    id: testCase
    name: "Drawer"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    property var window
    property var stack
    property var home
    property var drawer

    function useLanguage(code) {
        if (LocaleProvider.currentLocaleString() === code)
            return;
        localeSpy.clear();
        LocaleProvider.setLocale(code);
        localeSpy.wait();
    }

    function initTestCase() {
        useLanguage("en");
        // One window for all cases, past its splash screen's two seconds.
        window = mainComponent.createObject(testCase);
        stack = findChild(window, "stack");
        const handOver = findChild(findChild(window, "splash"), "handOver");
        tryVerify(() => handOver.running, 5000, "the splash screen's first frame");
        TestClock.advanceBy(2000);
        tryVerify(() => {
            const page = findChild(window, "homePage");
            return page !== null && stack.currentItem === page && !stack.busy;
        });
        home = findChild(window, "homePage");
        drawer = findChild(home, "drawer");
    }

    function cleanupTestCase() {
        window.destroy();
        useLanguage("system");
    }

    function init() {
        compare(stack.depth, 1);
        verify(!drawer.visible);
    }

    // Back at the home page, whatever a case left open.
    function cleanup() {
        while (stack.depth > 1)
            stack.pop(null, StackView.Immediate);
        drawer.close();
        tryCompare(drawer, "visible", false);
    }

    function openDrawer() {
        mouseClick(findChild(home.header, "leadingButton"));
        tryCompare(drawer, "opened", true);
    }

    // Chooses an entry and returns the page it opened, once its transition is over.
    function choose(entryName) {
        let drawerShownAtPush;
        const recordDrawer = () => drawerShownAtPush = drawer.visible;
        stack.depthChanged.connect(recordDrawer);
        mouseClick(findChild(drawer.contentItem, entryName));
        tryCompare(stack, "depth", 2);
        stack.depthChanged.disconnect(recordDrawer);
        verify(drawerShownAtPush === false, "the drawer was still shown when the page came");
        tryCompare(stack, "busy", false);
        return stack.currentItem;
    }

    function goBack(page) {
        mouseClick(findChild(page.header, "leadingButton"));
        tryCompare(stack, "depth", 1);
        tryCompare(stack, "busy", false);
        compare(stack.currentItem, home);
        verify(!drawer.visible);
        compare(drawer.position, 0);
    }

    function test_eachEntryOpensANewPage_data() {
        return [
            { tag: "generator", entry: "generatorEntry", page: "paletteGeneratorPage" },
            { tag: "formats", entry: "formatsEntry", page: "colorFormatsPage" },
            { tag: "history", entry: "historyEntry", page: "paletteHistoryPage" },
            { tag: "contrast", entry: "contrastEntry", page: "contrastPage" },
            { tag: "settings", entry: "settingsEntry", page: "settingsPage" },
            { tag: "about", entry: "aboutEntry", page: "aboutPage" }
        ];
    }

    function test_eachEntryOpensANewPage(data) {
        openDrawer();
        const first = choose(data.entry);
        compare(first.objectName, data.page);
        // Each visit has a page of its own, which goes when it is left.
        first.objectName = "visited";
        goBack(first);

        openDrawer();
        const second = choose(data.entry);
        compare(second.objectName, data.page);
        goBack(second);
    }

    // From the drawer the generator has no starting color of its own.
    function test_theGeneratorOpensWithoutAStartingColor() {
        openDrawer();
        const page = choose("generatorEntry");
        compare(page.initialColor, undefined);
        goBack(page);
    }

    function test_entriesAnswerTheKeyboard() {
        openDrawer();
        const first = findChild(drawer.contentItem, "generatorEntry");
        tryVerify(() => first.activeFocus);
        keyClick(Qt.Key_Down);
        verify(findChild(drawer.contentItem, "formatsEntry").activeFocus);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        verify(findChild(drawer.contentItem, "contrastEntry").activeFocus);
        keyClick(Qt.Key_Down);
        verify(findChild(drawer.contentItem, "settingsEntry").activeFocus);
        keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Up);
        verify(findChild(drawer.contentItem, "historyEntry").activeFocus);
        keyClick(Qt.Key_Return);
        tryCompare(stack, "depth", 2);
        compare(stack.currentItem.objectName, "paletteHistoryPage");
    }

    function test_entriesFollowTheLanguage() {
        useLanguage("it");
        openDrawer();
        const titles = ["generatorEntry", "formatsEntry", "historyEntry", "contrastEntry", "settingsEntry", "aboutEntry"]
            .map(name => findChild(findChild(drawer.contentItem, name), "title").text);
        compare(titles, ["Genera Palette", "Formati colore", "Le mie Palette", "Contrasto", "Impostazioni", "Informazioni"]);
        compare(findChild(drawer.contentItem, "drawerName").text, "Huelark");
        useLanguage("en");
        compare(findChild(findChild(drawer.contentItem, "settingsEntry"), "title").text, "Settings");
    }

    function near(pixel, color) {
        return Math.abs(pixel.r - color.r) <= 2 / 255 && Math.abs(pixel.g - color.g) <= 2 / 255
            && Math.abs(pixel.b - color.b) <= 2 / 255;
    }
    function dimmed(color) {
        return Qt.rgba(color.r * 0.68 + Theme.scrim.r * 0.32, color.g * 0.68 + Theme.scrim.g * 0.32,
                       color.b * 0.68 + Theme.scrim.b * 0.32, 1);
    }

    // The open drawer dims the page with the dialogs' scrim in both themes
    // (the style's own was light grey in the dark one), and its corners that
    // face the page are rounded: there the dimmed page shows.
    function test_theDrawerDimsThePageAndRoundsItsTrailingCorners_data() {
        return [{ tag: "light", mode: 1 }, { tag: "dark", mode: 2 }];
    }
    function test_theDrawerDimsThePageAndRoundsItsTrailingCorners(data) {
        const mode = ThemeProvider.themeMode;
        const wantsDark = data.mode === 2;
        ThemeProvider.setThemeMode(data.mode);
        try {
            tryVerify(() => Theme.dark === wantsDark);
            openDrawer();
            tryCompare(drawer, "position", 1);
            const right = Math.round(drawer.width) - 2;
            // Checked again until the theme's cross-fade has settled.
            tryVerify(() => {
                const image = grabImage(window.contentItem);
                // In the page margin, beside the drawer, darker than the page.
                const page = image.pixel(window.width - 4, 300);
                return page.hslLightness < Theme.surface.hslLightness && near(page, dimmed(Theme.surface))
                    && near(image.pixel(right, drawer.height / 2), Theme.surfaceContainerLow)
                    && near(image.pixel(drawer.width / 2, 1), Theme.primary)
                    // The trailing corners: the title bar at the top, the page at the bottom.
                    && near(image.pixel(right, 1), dimmed(Theme.titleBarBackground))
                    && near(image.pixel(right, drawer.height - 2), dimmed(Theme.surface));
            });
        } finally {
            ThemeProvider.setThemeMode(mode);
        }
    }
}
