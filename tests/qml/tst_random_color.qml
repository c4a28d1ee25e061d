import QtQuick
import QtTest
import Huelark
import Huelark.Services

TestCase {
    id: testCase
    name: "RandomColor"
    width: 440
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        RandomColor {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: colorSpy
        target: ColorService
        signalName: "colorChanged"
    }

    // The channels the RGB line shows, as numbers.
    function lineChannels(page) {
        const match = /^RGB: \(R: (\d+), G: (\d+), B: (\d+)\)$/.exec(findChild(page, "rgbLine").text);
        verify(match !== null, findChild(page, "rgbLine").text);
        return match.slice(1).map(Number);
    }

    // The channels of the code written across the swatch.
    function swatchChannels(page) {
        const code = findChild(page, "code").text;
        return [1, 3, 5].map(i => parseInt(code.substr(i, 2), 16));
    }

    function test_translucentColorShowsItsChannelsOnly() {
        ColorService.updateColorFromHex("801E88E5");
        const page = createTemporaryObject(pageComponent, testCase);
        compare(findChild(page, "rgbLine").text, "RGB: (R: 30, G: 136, B: 229)");
    }

    function test_eachPressDrawsOneOpaqueColorAndTheLineFollowsTheSwatch() {
        ColorService.updateColorFromHex("801E88E5");
        const page = createTemporaryObject(pageComponent, testCase);
        colorSpy.clear();
        const button = findChild(page, "generateButton");
        const seen = new Set();
        for (let i = 0; i < 5; ++i) {
            mouseClick(button);
            compare(colorSpy.count, i + 1);
            compare(ColorService.argb >>> 24, 0xFF);
            compare(findChild(page, "fill").color.a, 1);
            compare(lineChannels(page), swatchChannels(page));
            seen.add(ColorService.argb);
        }
        verify(seen.size > 1, "presses draw different colors");
    }

    // The rows of one pixel column of `image`, from `from` to `to`, that show
    // `fill`, as [first, last].
    function filledRun(image, x, from, to, fill) {
        const near = (a, b) => Math.abs(a - b) <= 2 / 255;
        let first = -1;
        let last = -1;
        for (let y = from; y < to; ++y) {
            const pixel = image.pixel(x, y);
            if (near(pixel.r, fill.r) && near(pixel.g, fill.g) && near(pixel.b, fill.b)) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        return [first, last];
    }

    // What the eye sees of a raised button is its filled shape: at least 50
    // high, 16 or more above and below its label, and the whole button.
    function test_raisedButtonsDrawTheirWholeHeight_data() {
        return [{ tag: "generate", name: "generateButton" }, { tag: "create palette", name: "createPaletteButton" }];
    }
    function test_raisedButtonsDrawTheirWholeHeight(data) {
        const page = createTemporaryObject(pageComponent, testCase);
        const button = findChild(page, data.name);
        waitForRendering(page);
        const image = grabImage(page);
        // A column between the rounded corner and the label.
        const x = Math.round(button.mapToItem(page, 20, 0).x);
        const top = button.mapToItem(page, 0, 0).y;
        // From well above the button to well below it, past any inset.
        const [first, last] = filledRun(image, x, Math.round(top) - 12, Math.round(top + button.height) + 12,
                                        Theme.surfaceContainerLow);
        verify(first >= 0, "no fill found");
        compare(first, Math.round(top));
        compare(last + 1, Math.round(top + button.height));
        verify(last + 1 - first >= 50, last + 1 - first);
        const label = findChild(button, "buttonContent");
        const labelTop = label.mapToItem(page, 0, 0).y;
        verify(labelTop - first >= 16, labelTop - first);
        verify(last + 1 - (labelTop + label.height) >= 16, last + 1 - (labelTop + label.height));
    }
}
