import QtQuick
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "ColorPreviewCircle"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: circleComponent
        ColorPreviewCircle {
            radius: 60
            showCopy: true
        }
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

    function make(color, hexCode, showCopy) {
        return createTemporaryObject(circleComponent, testCase,
                                     { color: color, hexCode: hexCode, showCopy: showCopy !== false });
    }

    function cleanup() {
        while (NoticeQueue.showing)
            NoticeQueue.dismiss();
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function test_textColorFollowsLuminance_data() {
        return [
            { tag: "white", color: "#ffffff", text: Theme.black },
            { tag: "black", color: "#000000", text: Theme.white },
            { tag: "mid grey 0.216", color: "#808080", text: Theme.white },
            { tag: "light grey 0.503", color: "#bcbcbc", text: Theme.black },
            { tag: "transparent white", color: "#00ffffff", text: Theme.black }
        ];
    }

    function test_textColorFollowsLuminance(data) {
        const circle = make(data.color, "#abcdef");
        compare(findChild(circle, "code").color, data.text);
        compare(findChild(circle, "code").text, "#ABCDEF");
    }

    function test_withoutCopyOnlyTheSwatchShows() {
        const circle = make("#1e88e5", "#1e88e5", false);
        verify(!findChild(circle, "copyChip").visible);
        compare(circle.height, findChild(circle, "swatch").height);
    }

    function test_copyPutsLowerCaseOnTheClipboardAndShowsANotice_data() {
        return [
            { tag: "en", language: "en", chip: "Copy #1E88E5", notice: "Code #1E88E5 copied!" },
            { tag: "it", language: "it", chip: "Copia #1E88E5", notice: "Codice #1E88E5 copiato!" }
        ];
    }

    function test_copyPutsLowerCaseOnTheClipboardAndShowsANotice(data) {
        useLanguage(data.language);
        const circle = make("#1e88e5", "#1e88e5");
        const chip = findChild(circle, "copyChip");
        compare(chip.text, data.chip);
        mouseClick(chip);
        compare(Clipboard.text(), "#1e88e5");
        compare(NoticeQueue.text, data.notice);

        mouseClick(chip); // a second tap queues another notice
        compare(NoticeQueue.pendingCount, 1);
        NoticeQueue.dismiss();
        compare(NoticeQueue.text, data.notice);
    }
}
