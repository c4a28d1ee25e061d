import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services
import HuelarkTest

// The settings screen hands each choice straight to the holders and follows
// them: the theme and the language change while it is open.
TestCase {
    id: testCase
    name: "SettingsPage"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        SettingsPage {}
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    SignalSpy {
        id: themeSpy
        target: ThemeProvider
        signalName: "themeModeChanged"
    }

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
        ThemeProvider.setThemeMode(ThemeProvider.Light);
        page = createTemporaryObject(pageComponent, testCase, { width: testCase.width, height: testCase.height });
        localeSpy.clear();
        themeSpy.clear();
    }

    function cleanupTestCase() {
        ThemeProvider.setThemeMode(ThemeProvider.System);
        useLanguage("system");
    }

    function box(name) {
        return findChild(page, name);
    }

    // Opens the drop-down from the keyboard, moves to the choice and takes it.
    function choose(name, index) {
        const dropDown = box(name);
        dropDown.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        tryCompare(dropDown.popup, "opened", true);
        while (dropDown.highlightedIndex < index)
            keyClick(Qt.Key_Down);
        while (dropDown.highlightedIndex > index)
            keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Return);
        tryCompare(dropDown.popup, "visible", false);
    }

    function test_showsTheHoldersValues() {
        compare(box("themeBox").displayText, "Light");
        compare(box("languageBox").displayText, "English");
        compare(box("themeBox").model, ["Auto (System)", "Light", "Dark"]);
        compare(box("languageBox").model, ["Auto (System)", "Italian", "English"]);
    }

    function test_choosingTheShownChoiceWritesNothing_data() {
        return [{ tag: "theme", box: "themeBox" }, { tag: "language", box: "languageBox" }];
    }

    function test_choosingTheShownChoiceWritesNothing(data) {
        TestPreferences.remove();
        choose(data.box, box(data.box).currentIndex);
        verify(!TestPreferences.exists(), "the preferences were written");
        compare(themeSpy.count, 0);
        compare(localeSpy.count, 0);
    }

    function test_darkSwitchesThisPageAtOnce() {
        choose("themeBox", 2);
        compare(ThemeProvider.themeMode, ThemeProvider.Dark);
        verify(Theme.dark);
        compare(box("themeBox").displayText, "Dark");
        compare(TestPreferences.members()["huelark.themeMode"], 2);
        // The title bar's text turns white once the colors have crossed over.
        tryCompare(findChild(page.header, "titleText"), "color", Qt.color("#ffffff"));
    }

    function test_italianRedrawsThisPage() {
        choose("languageBox", 1);
        tryCompare(findChild(page.header, "titleText"), "text", "Impostazioni");
        compare(box("languageBox").displayText, "Italiano");
        compare(box("languageBox").model[2], "Inglese");
        compare(box("themeBox").displayText, "Chiaro");
        compare(TestPreferences.members()["huelark.languageCode"], "it");
    }

    function test_systemRemovesTheStoredLanguage() {
        compare(TestPreferences.members()["huelark.languageCode"], "en");
        choose("languageBox", 0);
        tryCompare(localeSpy, "count", 1);
        compare(LocaleProvider.currentLocaleString(), "system");
        compare(box("languageBox").displayText, "Auto (System)");
        const members = TestPreferences.members();
        verify(!("huelark.languageCode" in members), JSON.stringify(members));
        compare(members["huelark.themeMode"], 1);
    }

    // Only a hand-edited file holds another language: no choice is shown,
    // and any choice then works.
    function test_anUnknownLanguageShowsNoChoice() {
        useLanguage("fr");
        compare(box("languageBox").currentIndex, -1);
        compare(box("languageBox").displayText, "");
        choose("languageBox", 2);
        compare(LocaleProvider.currentLocaleString(), "en");
        compare(box("languageBox").displayText, "English");
    }

    // The keyboard's ring stays inside the drop-down's box; its open choices
    // lie on a raised surface a tone above the page, with a shadow drawn
    // without layer effects, in the dark theme too.
    function test_aDropDownsRingStaysInsideAndItsChoicesAreRaised_data() {
        return [{ tag: "light", mode: ThemeProvider.Light }, { tag: "dark", mode: ThemeProvider.Dark }];
    }
    function test_aDropDownsRingStaysInsideAndItsChoicesAreRaised(data) {
        ThemeProvider.setThemeMode(data.mode);
        tryVerify(() => Theme.dark === (data.mode === ThemeProvider.Dark));
        const dropDown = box("languageBox");
        dropDown.forceActiveFocus(Qt.TabFocusReason);
        const ring = findChild(dropDown, "focusRing");
        verify(ring.visible);
        const corner = ring.mapToItem(dropDown, 0, 0);
        verify(corner.x >= 0 && corner.y >= 0, corner.x + ", " + corner.y);
        verify(corner.x + ring.width <= dropDown.width && corner.y + ring.height <= dropDown.height);

        keyClick(Qt.Key_Space);
        tryCompare(dropDown.popup, "opened", true);
        const surface = findChild(dropDown.popup.background, "popupSurface");
        tryVerify(() => Qt.colorEqual(surface.color, Theme.surfaceContainer));
        // Dark surfaces show elevation by tone: a step above the page.
        verify(ColorTools.contrastOver(Theme.surfaceContainer, Theme.surface) >= 1.05);
        const shadow = findChild(dropDown.popup.background, "popupShadow");
        verify(shadow.visible && shadow.elevation > 0);
        keyClick(Qt.Key_Escape);
        tryCompare(dropDown.popup, "visible", false);
    }
}
