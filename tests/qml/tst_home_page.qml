import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "HomePage"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: homeComponent
        HomePage {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: localeSpy
        target: LocaleProvider
        signalName: "localeChanged"
    }

    property var home

    function useLanguage(code) {
        if (LocaleProvider.currentLocaleString() === code)
            return;
        localeSpy.clear();
        LocaleProvider.setLocale(code);
        localeSpy.wait();
    }

    function title() {
        return home.header.title;
    }

    function selectTab(index) {
        home.currentIndex = index;
        // Let the switch animation finish and the pages settle.
        tryVerify(() => !findChild(home, "swipeBody").contentItem.moving, 2000);
        wait(400);
    }

    function init() {
        useLanguage("en");
        ColorService.updateColorFromRgb(0, 0, 0);
        home = createTemporaryObject(homeComponent, testCase);
        wait(0);
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function test_titleFollowsTheTabInBothLanguages_data() {
        return [
            { tag: "en", language: "en", titles: ["HEX -> RGB Conversion", "RGB -> HEX Conversion", "Random Color Generator"] },
            { tag: "it", language: "it", titles: ["Conversione HEX -> RGB", "Conversione RGB -> HEX", "Generatore Colori Casuali"] }
        ];
    }

    function test_titleFollowsTheTabInBothLanguages(data) {
        useLanguage(data.language);
        for (const index of [0, 2, 1, 0]) {
            selectTab(index);
            compare(title(), data.titles[index]);
        }
    }

    function test_languageChangeRetitlesTheOpenScreenAndKeepsTheTab() {
        compare(findChild(home, "hexField").label, "Enter the HEX value");
        useLanguage("it");
        compare(title(), "Conversione HEX -> RGB");
        compare(findChild(home, "hexField").label, "Inserisci il valore HEX");
        selectTab(1);
        useLanguage("en");
        compare(home.currentIndex, 1);
        compare(title(), "RGB -> HEX Conversion");
    }

    function test_onlyThePageInViewExists() {
        verify(findChild(home, "hexField") !== null);
        selectTab(2);
        compare(findChild(home, "hexField"), null);
        verify(findChild(home, "generateButton") !== null);
    }

    function test_returningToTheFirstTabRefillsTheField() {
        const field = findChild(home, "hexField");
        field.text = "not a color";
        wait(0);
        selectTab(2);
        ColorService.updateColorFromHex("1E88E5");
        selectTab(0);
        compare(findChild(home, "hexField").text, "#1e88e5");
    }
}
