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

    // The chip's icon and outline take the color where it stands out from the
    // page by 3:1, else the theme's outline color: black vanishes on the dark
    // page, white on the light one, a transparent color on either.
    function test_theCopyChipStaysVisibleOnThePage_data() {
        return [
            { tag: "black, light", mode: 1, color: "#000000", own: true },
            { tag: "white, light", mode: 1, color: "#ffffff", own: false },
            { tag: "yellow, light", mode: 1, color: "#ffeb3b", own: false },
            { tag: "black, dark", mode: 2, color: "#000000", own: false },
            { tag: "white, dark", mode: 2, color: "#ffffff", own: true },
            { tag: "blue, dark", mode: 2, color: "#1e88e5", own: true },
            { tag: "transparent, light", mode: 1, color: "#001e88e5", own: false }
        ];
    }
    function test_theCopyChipStaysVisibleOnThePage(data) {
        const mode = ThemeProvider.themeMode;
        ThemeProvider.setThemeMode(data.mode);
        try {
            tryVerify(() => Theme.dark === (data.mode === 2));
            const circle = make(data.color, "#" + data.color.slice(-6));
            const accent = () => data.own ? Qt.color(data.color) : Theme.outline;
            // Equal once the theme's cross-fade has ended.
            tryVerify(() => Qt.colorEqual(findChild(circle, "copyChipContent").iconColor, accent()));
            verify(Qt.colorEqual(findChild(circle, "copyChipOutline").border.color, accent()));
            tryVerify(() => ColorTools.contrastOver(findChild(circle, "copyChipOutline").border.color, Theme.surface) >= 3);
        } finally {
            ThemeProvider.setThemeMode(mode);
            tryVerify(() => Theme.dark === (mode === 2));
        }
    }

    // Squares show through a translucent color, drawn without layer effects;
    // an opaque one covers them.
    function test_aTranslucentColorShowsACheckerboard_data() {
        return [{ tag: "translucent", color: "#801e88e5", squares: true }, { tag: "opaque", color: "#1e88e5", squares: false }];
    }
    function test_aTranslucentColorShowsACheckerboard(data) {
        const circle = make(data.color, "#1e88e5", false);
        compare(findChild(circle, "checkerboard").visible, data.squares);
        waitForRendering(circle);
        const image = grabImage(circle);
        // Two neighbouring squares, away from the code in the middle.
        const x = Math.round(circle.width / 2 - 40);
        const y = Math.round(circle.height / 2 + 30);
        const differ = !Qt.colorEqual(image.pixel(x, y), image.pixel(x + 6, y));
        compare(differ, data.squares, image.pixel(x, y) + " " + image.pixel(x + 6, y));
    }
}
