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
        HomePage {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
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

    // Selects a tab and returns once the switch is over: its page is built
    // and the others are gone.
    function selectTab(index) {
        home.currentIndex = index;
        const body = findChild(home, "swipeBody");
        tryVerify(() => {
            for (let i = 0; i < body.count; ++i) {
                const loader = body.itemAt(i);
                if ((i === index) !== (loader.status === Loader.Ready))
                    return false;
            }
            return !body.contentItem.moving;
        }, 3000);
    }

    function init() {
        useLanguage("en");
        ColorService.updateColorFromRgb(0, 0, 0);
        home = createTemporaryObject(homeComponent, testCase, { width: testCase.width, height: testCase.height });
        selectTab(0);
    }

    function cleanupTestCase() {
        useLanguage("system");
    }

    // As the splash screen builds it: in the background, a piece at a time.
    function test_builtInTheBackgroundItStartsOnTheFirstTab() {
        const build = homeComponent.incubateObject(testCase, { width: testCase.width, height: testCase.height },
                                                   Qt.Asynchronous);
        tryCompare(build, "status", Component.Ready);
        const built = build.object;
        compare(built.currentIndex, 0);
        compare(built.header.title, "HEX -> RGB Conversion");
        compare(findChild(built, "swipeBody").currentIndex, 0);
        built.destroy();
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
        findChild(home, "hexField").text = "not a color";
        selectTab(2);
        ColorService.updateColorFromHex("1E88E5");
        selectTab(0);
        compare(findChild(home, "hexField").text, "#1e88e5");
    }

    // The home page as the window shows it at its smallest.
    function shrinkToTheMinimumWindow() {
        home.width = Metrics.windowMinimumWidth;
        home.height = Metrics.windowMinimumHeight;
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    // The scrolling page that holds the item, if any.
    function scrollerOf(item) {
        for (let parentItem = item.parent; parentItem !== home; parentItem = parentItem.parent) {
            if (parentItem.flickableDirection === Flickable.VerticalFlick)
                return parentItem;
        }
        return null;
    }

    // Whether the whole item is on screen: inside the window and, on a
    // scrolling page, inside the part of the page in view.
    function fullyShown(item) {
        const at = item.mapToItem(home, 0, 0);
        const inWindow = at.x >= 0 && at.y >= 0 && at.x + item.width <= home.width
            && at.y + item.height <= home.height;
        const scroller = scrollerOf(item);
        if (!scroller)
            return inWindow;
        const view = scroller.mapToItem(home, 0, 0);
        return inWindow && at.y >= view.y && at.y + item.height <= view.y + scroller.height;
    }

    // Turns the mouse wheel over the page until the item is in view.
    function scrollIntoView(item) {
        const scroller = scrollerOf(item);
        for (let turns = 0; turns < 20 && !fullyShown(item); ++turns) {
            const below = item.mapToItem(scroller, 0, 0).y > 0;
            mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, below ? -120 : 120);
            tryVerify(() => !scroller.moving);
        }
        verify(fullyShown(item), item.objectName + " scrolled into view");
    }

    function test_atTheMinimumSizeEveryControlCanBeReachedAndClicked_data() {
        return [
            { tag: "menu button", tab: 0, name: "leadingButton", reached: "clicked" },
            { tag: "tab Random", tab: 0, name: "tab2", reached: "clicked" },
            { tag: "HEX field", tab: 0, name: "hexField", reached: "focus" },
            { tag: "R box", tab: 0, name: "channelR", reached: "focus" },
            { tag: "G box", tab: 0, name: "channelG", reached: "focus" },
            { tag: "B box", tab: 0, name: "channelB", reached: "focus" },
            { tag: "HEX -> RGB create palette", tab: 0, name: "createPaletteButton", reached: "clicked" },
            { tag: "RGB -> HEX copy chip", tab: 1, name: "copyChip", reached: "clicked" },
            { tag: "R slider", tab: 1, name: "sliderR", reached: "moved" },
            { tag: "G slider", tab: 1, name: "sliderG", reached: "moved" },
            { tag: "B slider", tab: 1, name: "sliderB", reached: "moved" },
            { tag: "RGB -> HEX create palette", tab: 1, name: "createPaletteButton", reached: "clicked" },
            { tag: "Random copy chip", tab: 2, name: "copyChip", reached: "clicked" },
            { tag: "generate", tab: 2, name: "generateButton", reached: "clicked" },
            { tag: "Random create palette", tab: 2, name: "createPaletteButton", reached: "clicked" }
        ];
    }

    function test_atTheMinimumSizeEveryControlCanBeReachedAndClicked(data) {
        shrinkToTheMinimumWindow();
        selectTab(data.tab);
        const control = findChild(home, data.name);
        verify(control !== null && control.visible, data.name);
        if (scrollerOf(control))
            scrollIntoView(control);
        else
            tryVerify(() => fullyShown(control), 1000, "the tab strip settles inside the window");
        const spy = data.reached === "focus" ? null : spyOn(control, data.reached);
        mouseClick(control);
        if (spy)
            verify(spy.count > 0, data.reached);
        else
            verify(control.activeFocus);
    }

    function test_aShortPageAlsoScrollsByDragging() {
        shrinkToTheMinimumWindow();
        const button = findChild(home, "createPaletteButton");
        verify(!fullyShown(button), "below the fold at the smallest size");
        const swatch = findChild(home, "swatch");
        const scroller = scrollerOf(swatch);
        mouseDrag(swatch, swatch.width / 2, swatch.height / 2, 0, -scroller.height / 2);
        tryVerify(() => !scroller.moving);
        verify(fullyShown(button));
    }

    // The longest run of rows of one pixel column of `image`, from `from` to
    // `to`, that show `fill`, as [first, last]. (A shadow fading out may pass
    // through the fill's color for a pixel.)
    function filledRun(image, x, from, to, fill) {
        const near = (a, b) => Math.abs(a - b) <= 2 / 255;
        let best = [-1, -2];
        let start = -1;
        for (let y = from; y <= to; ++y) {
            const pixel = y < to ? image.pixel(x, y) : null;
            if (pixel && near(pixel.r, fill.r) && near(pixel.g, fill.g) && near(pixel.b, fill.b)) {
                if (start < 0)
                    start = y;
            } else if (start >= 0) {
                if (y - 1 - start > best[1] - best[0])
                    best = [start, y - 1];
                start = -1;
            }
        }
        return best;
    }

    // What the eye sees of a raised button is its filled shape, measured in
    // a grab: the whole button, at least 50 high, 16 or more above and below
    // its label (the style's insets once left 38 of the 50 filled).
    function test_buttonsDrawAtLeast50HighWith16AboveAndBelowTheirLabel_data() {
        return [
            { tag: "HEX -> RGB create palette", tab: 0, name: "createPaletteButton" },
            { tag: "RGB -> HEX create palette", tab: 1, name: "createPaletteButton" },
            { tag: "generate", tab: 2, name: "generateButton" },
            { tag: "Random create palette", tab: 2, name: "createPaletteButton" }
        ];
    }

    function test_buttonsDrawAtLeast50HighWith16AboveAndBelowTheirLabel(data) {
        selectTab(data.tab);
        const button = findChild(home, data.name);
        compare(button.width, findChild(home, "tabPage" + data.tab).width - 32, "full width inside the margin");
        waitForRendering(home);
        const image = grabImage(home);
        const top = Math.round(button.mapToItem(home, 0, 0).y);
        const bottom = Math.round(button.mapToItem(home, 0, button.height).y);
        // A column between the rounded corner and the label, from well above
        // the button to well below it.
        const x = Math.round(button.mapToItem(home, 20, 0).x);
        const [first, last] = filledRun(image, x, top - 12, bottom + 12, Theme.surfaceContainerLow);
        verify(first >= 0, "no fill found");
        compare(first, top, "the shape's top");
        compare(last + 1, bottom, "the shape's bottom");
        verify(last + 1 - first >= 50, "drawn " + (last + 1 - first) + " high");
        const content = findChild(button, "buttonContent");
        const labelTop = content.mapToItem(home, 0, 0).y;
        verify(labelTop - first >= 16, "space above " + (labelTop - first));
        verify(last + 1 - (labelTop + content.height) >= 16, "space below " + (last + 1 - labelTop - content.height));
    }

    // The Material primary-tab indicator: 3 high under the selected tab, as
    // wide as its label and centred under it once it has slid there, rounded
    // on top; a divider spans the bar under the strip.
    function test_theSelectedTabHasALabelWideIndicatorOverADivider_data() {
        return [{ tag: "HEX -> RGB", tab: 0 }, { tag: "Random", tab: 2 }, { tag: "RGB -> HEX", tab: 1 }];
    }
    function test_theSelectedTabHasALabelWideIndicatorOverADivider(data) {
        selectTab(data.tab);
        const tab = findChild(home.header, "tab" + data.tab);
        const label = findChild(tab, "tabLabel");
        const indicator = findChild(home.header, "tabIndicator");
        const labelCentre = () => label.mapToItem(home.header, label.width / 2, 0).x;
        const indicatorCentre = () => indicator.mapToItem(home.header, indicator.width / 2, 0).x;
        // To the pixel: text advance and layout round apart.
        tryVerify(() => Math.abs(indicator.width - label.implicitWidth) <= 1
                  && Math.abs(indicatorCentre() - labelCentre()) <= 1, 2000, "under the label");
        compare(indicator.height, 3);
        compare(indicator.mapToItem(tab, 0, indicator.height).y, tab.height);
        const divider = findChild(home.header, "tabDivider");
        compare(divider.width, home.width);
        compare(divider.height, 1);
        compare(divider.mapToItem(home.header, 0, 1).y, home.header.height);
        // Rounded on top: a corner pixel shows the bar, the middle the primary color.
        waitForRendering(home);
        const image = grabImage(home.header);
        const origin = indicator.mapToItem(home.header, 0, 0);
        const corner = image.pixel(Math.round(origin.x), Math.round(origin.y));
        const middle = image.pixel(Math.round(origin.x + indicator.width / 2), Math.round(origin.y + 1));
        verify(Qt.colorEqual(middle, Theme.primary), middle);
        verify(!Qt.colorEqual(corner, Theme.primary), corner);
    }

    // Moves keyboard focus with Tab until it reaches the item.
    function tabTo(item) {
        home.forceActiveFocus();
        for (let presses = 0; presses < 30 && !item.activeFocus; ++presses)
            keyClick(Qt.Key_Tab);
        verify(item.activeFocus, item.objectName + " reached with Tab");
    }

    function test_keyboardFocusShowsARingAndReturnOrEnterPresses_data() {
        return [
            { tag: "generate, Return", tab: 2, name: "generateButton", key: Qt.Key_Return },
            { tag: "generate, Enter", tab: 2, name: "generateButton", key: Qt.Key_Enter },
            { tag: "create palette below the fold", tab: 0, name: "createPaletteButton", key: Qt.Key_Return },
            { tag: "copy chip", tab: 1, name: "copyChip", key: Qt.Key_Return },
            { tag: "menu button", tab: 0, name: "leadingButton", key: Qt.Key_Enter }
        ];
    }

    function test_keyboardFocusShowsARingAndReturnOrEnterPresses(data) {
        shrinkToTheMinimumWindow();
        selectTab(data.tab);
        const button = findChild(home, data.name);
        verify(!findChild(button, "focusRing").visible);
        tabTo(button);
        verify(findChild(button, "focusRing").visible);
        tryVerify(() => fullyShown(button), 1000, "focus scrolls the button into view");
        const clicked = spyOn(button, "clicked");
        keyClick(data.key);
        compare(clicked.count, 1);
    }

    function test_tabVisitsEachControlOnceAndEachShowsItsFocus_data() {
        const header = ["leadingButton", "tab0", "tab1", "tab2"];
        return [
            { tag: "HEX -> RGB", tab: 0,
              stops: header.concat(["hexField", "channelR", "channelG", "channelB", "createPaletteButton"]) },
            { tag: "RGB -> HEX", tab: 1,
              stops: header.concat(["copyChip", "sliderR", "sliderG", "sliderB", "createPaletteButton"]) },
            { tag: "Random", tab: 2, stops: header.concat(["copyChip", "generateButton", "createPaletteButton"]) }
        ];
    }

    function test_tabVisitsEachControlOnceAndEachShowsItsFocus(data) {
        shrinkToTheMinimumWindow();
        selectTab(data.tab);
        home.forceActiveFocus();
        const visited = [];
        for (let presses = 0; presses < 2 * data.stops.length; ++presses) {
            keyClick(Qt.Key_Tab);
            const stop = testCase.Window.activeFocusItem;
            if (visited.length > 0 && stop.objectName === visited[0])
                break;
            visited.push(stop.objectName);
            // Buttons draw a ring, fields a thicker outline, sliders a halo.
            const ring = findChild(stop, "focusRing");
            const outline = findChild(stop, "outline");
            if (ring)
                verify(ring.visible, stop.objectName + " shows its focus ring");
            else if (outline)
                verify(outline.border.width > stop.outlineWidth, stop.objectName + " thickens its outline");
            else
                verify(stop.visualFocus, stop.objectName + " shows its focus");
            tryVerify(() => fullyShown(stop), 1000, stop.objectName + " scrolled into view");
        }
        compare(visited, data.stops);
    }

    function test_returnOnAFocusedTabSelectsIt() {
        const tab = findChild(home, "tab2");
        tabTo(tab);
        verify(findChild(tab, "focusRing").visible);
        keyClick(Qt.Key_Return);
        compare(home.currentIndex, 2);
        compare(title(), "Random Color Generator");
    }

    function test_aMouseClickShowsNoFocusRing() {
        const button = findChild(home, "createPaletteButton");
        mouseClick(button);
        verify(!findChild(button, "focusRing").visible);
    }
}
