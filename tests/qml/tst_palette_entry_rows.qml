import QtQuick
import QtQuick.Controls
import QtTest
import Huelark
import Huelark.Services

// The rows a palette is drawn with: the text color over a color card, the
// contrast chip's wording and grade, the header line in both languages.
TestCase {
    id: testCase
    name: "PaletteEntryRows"
    width: 400
    height: 600
    visible: true
    when: windowShown

    Component {
        id: colorRowComponent
        ColorDetailRow {
            width: 360
            name: "Primary"
        }
    }

    Component {
        id: pairRowComponent
        ContrastPairRow {
            width: 360
            name: "Primary"
            bgColor: "#2196F3"
            fgColor: "#000000"
        }
    }

    // A list of one header entry, drawn by the palette delegates.
    Component {
        id: headerListComponent
        ListView {
            width: 360
            height: 200
            model: ListModel {
                ListElement {
                    kind: "header"
                    bgColorHex: "FF2196F3"
                    fgColorHex: "FFF44336"
                }
            }
            delegate: PaletteEntryDelegates {}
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

    function init() {
        useLanguage("en");
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    function test_cardTextIsBlackOnlyAboveHalfLuminance_data() {
        return [
            { tag: "white", color: "#FFFFFF", text: "#000000", hex: "HEX: #FFFFFF", rgb: "RGB: (255, 255, 255)" },
            { tag: "mid grey 0.216", color: "#808080", text: "#FFFFFF", hex: "HEX: #808080", rgb: "RGB: (128, 128, 128)" },
            { tag: "light grey 0.503", color: "#BCBCBC", text: "#000000", hex: "HEX: #BCBCBC", rgb: "RGB: (188, 188, 188)" },
            { tag: "grey 0.497", color: "#BBBBBB", text: "#FFFFFF", hex: "HEX: #BBBBBB", rgb: "RGB: (187, 187, 187)" },
            { tag: "blue", color: "#2196F3", text: "#FFFFFF", hex: "HEX: #2196F3", rgb: "RGB: (33, 150, 243)" },
            // Alpha shows in the card, not in the codes or the text color.
            { tag: "translucent blue", color: "#802196F3", text: "#FFFFFF", hex: "HEX: #2196F3", rgb: "RGB: (33, 150, 243)" }
        ];
    }

    function test_cardTextIsBlackOnlyAboveHalfLuminance(data) {
        const row = createTemporaryObject(colorRowComponent, testCase, { color: data.color });
        for (const line of ["name", "hexLine", "rgbLine"])
            compare(findChild(row, line).color, Qt.color(data.text), line);
        compare(findChild(row, "name").text, "Primary");
        compare(findChild(row, "hexLine").text, data.hex);
        compare(findChild(row, "rgbLine").text, data.rgb);
        compare(findChild(row, "card").color, Qt.color(data.color));
    }

    function test_ratioIsWrittenWithTwoDecimalsAndGradedUnrounded_data() {
        return [
            { tag: "21", ratio: 21.0, text: "Contrast: 21.00 : 1", level: "#4CAF50" },
            { tag: "7.0", ratio: 7.0, text: "Contrast: 7.00 : 1", level: "#4CAF50" },
            { tag: "6.999", ratio: 6.999, text: "Contrast: 7.00 : 1", level: "#FFA000" },
            { tag: "4.5", ratio: 4.5, text: "Contrast: 4.50 : 1", level: "#FFA000" },
            { tag: "4.499", ratio: 4.499, text: "Contrast: 4.50 : 1", level: "#F44336" },
            { tag: "4.49", ratio: 4.49, text: "Contrast: 4.49 : 1", level: "#F44336" }
        ];
    }

    function test_ratioIsWrittenWithTwoDecimalsAndGradedUnrounded(data) {
        const row = createTemporaryObject(pairRowComponent, testCase, { ratio: data.ratio });
        const label = findChild(row, "chipLabel");
        compare(label.text, data.text);
        compare(label.color, Qt.color(data.level));
        compare(findChild(row, "chip").border.color, Qt.color(data.level));
    }

    function test_pairCardIsDrawnInItsOwnColors() {
        const row = createTemporaryObject(pairRowComponent, testCase, { ratio: 7.25, fgColor: "#FFEB3B" });
        compare(findChild(row, "card").color, Qt.color("#2196F3"));
        for (const name of ["name", "sample", "hexLine", "rgbLine"])
            compare(findChild(row, name).color, Qt.color("#FFEB3B"), name);
        compare(findChild(row, "divider").color, Qt.color("#FFEB3B"));
        compare(findChild(row, "divider").opacity, 0.5);
        compare(findChild(row, "sample").text, "This is a sample text for readability.");
        useLanguage("it");
        compare(findChild(row, "sample").text, "Questo è un testo di esempio per la leggibilità.");
        compare(findChild(row, "chipLabel").text, "Contrasto: 7.25 : 1");
    }

    function test_headerLineInBothLanguages_data() {
        return [
            { tag: "en", language: "en", text: "Background FF2196F3 / Text FFF44336" },
            { tag: "it", language: "it", text: "Sfondo FF2196F3 / Testo FFF44336" }
        ];
    }

    function test_headerLineInBothLanguages(data) {
        useLanguage(data.language);
        const list = createTemporaryObject(headerListComponent, testCase);
        tryVerify(() => list.itemAtIndex(0) !== null);
        const header = list.itemAtIndex(0);
        compare(header.text, data.text);
        compare(String(header.color), String(Theme.primary));
        verify(header.font.bold);
    }

    // Squares show through a translucent card, drawn without layer effects;
    // an opaque card covers them.
    function test_aTranslucentColorRowShowsACheckerboard_data() {
        return [{ tag: "translucent", color: "#801e88e5", squares: true }, { tag: "opaque", color: "#1e88e5", squares: false }];
    }
    function test_aTranslucentColorRowShowsACheckerboard(data) {
        const row = createTemporaryObject(colorRowComponent, testCase, { color: data.color });
        compare(findChild(row, "checkerboard").visible, data.squares);
        waitForRendering(row);
        const image = grabImage(row);
        // Two neighbouring squares at the card's end, away from its text.
        const x = Math.round(row.width - 40);
        const y = Math.round(row.height - 16);
        const differ = !Qt.colorEqual(image.pixel(x, y), image.pixel(x + 6, y));
        compare(differ, data.squares, image.pixel(x, y) + " " + image.pixel(x + 6, y));
    }
}
