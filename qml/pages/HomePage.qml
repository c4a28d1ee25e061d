import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Huelark
import Huelark.Services

// The main screen: a title bar naming the selected tab, the tab strip, and
// the three conversion pages, of which only the one in view exists.
Page {
    id: root

    // Ask for the screens that go over this one; the window's screen stack
    // opens them. The generator's seed is undefined for none.
    signal generatorRequested(var seed)
    signal formatsRequested()
    signal historyRequested()
    signal contrastRequested()
    signal settingsRequested()
    signal aboutRequested()

    // The tab in view's bottom row of controls, which notices keep clear of.
    readonly property Item bottomControls: {
        const loader = body.currentItem as Loader;
        const page = loader ? loader.item as ScrollablePage : null;
        return page ? page.bottomControls : null;
    }

    // One controller drives the strip, the swipeable body and the title.
    property alias currentIndex: tabBar.currentIndex
    // Also the page's accessible name.
    title: root.pageDefinitions[tabBar.currentIndex].title

    // Rebuilt on every build so titles follow the language.
    readonly property var pageDefinitions: [
        { tabLabel: "HEX -> RGB", title: qsTrId("hexToRgbTitle"), icon: Icons.swapHoriz },
        { tabLabel: "RGB -> HEX", title: qsTrId("rgbToHexTitle"), icon: Icons.swapHoriz },
        { tabLabel: "Random", title: qsTrId("randomColorTitle"), icon: Icons.casino }
    ]

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        id: titleBar
        title: root.title
        leadingIcon: Icons.menu
        onLeadingClicked: drawer.open()
        // The strip, as wide as the pages' content in a wide window, over a
        // divider across the whole bar.
        bottomContent: Item {
            width: parent.width
            height: tabBar.height

            Rectangle {
                objectName: "tabDivider"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }

            TabBar {
                id: tabBar
                objectName: "tabBar"
                x: Math.round((parent.width - width) / 2)
                width: Math.min(parent.width, Metrics.contentMaxWidth + 2 * Metrics.pageMargin)
                background: null
                spacing: 0
                // The Material style's list without its full-width line.
                contentItem: ListView {
                    model: tabBar.contentModel
                    currentIndex: tabBar.currentIndex
                    orientation: ListView.Horizontal
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: false
                }
                // Declared rather than repeated: a Repeater's tabs, built in the
                // background behind the splash, arrive one by one and each took
                // the selection.
                PageTab { index: 0; definition: root.pageDefinitions[0] }
                PageTab { index: 1; definition: root.pageDefinitions[1] }
                PageTab { index: 2; definition: root.pageDefinitions[2] }
            }

            // Under the selected tab, sliding to the next one: as wide as the
            // tab's content (its label, wider than the icon), rounded on top.
            Item {
                id: indicator
                objectName: "tabIndicator"
                readonly property T.TabButton tab: tabBar.currentItem as T.TabButton
                anchors.bottom: parent.bottom
                // The strip shares its width equally among its tabs.
                x: tabBar.x + (tabBar.currentIndex + 0.5) * tabBar.width / Math.max(1, tabBar.count) - indicator.width / 2
                width: indicator.tab ? Math.round(indicator.tab.implicitContentWidth) : 0
                height: Metrics.tabIndicatorHeight
                clip: true
                Behavior on x {
                    NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
                }
                Behavior on width {
                    NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
                }
                // Only its top corners show.
                Rectangle {
                    width: parent.width
                    height: 2 * parent.height
                    radius: parent.height
                    color: Theme.primary
                }
            }
        }
    }

    component PageTab: TabButton {
        id: tab
        required property int index
        required property var definition

        objectName: "tab" + tab.index
        implicitHeight: Metrics.tabHeight
        // Drawn by the content item below; screen readers read it.
        text: tab.definition.tabLabel
        Accessible.description: tab.definition.title
        Accessible.onPressAction: tab.TabBar.tabBar.currentIndex = tab.index
        contentItem: ColumnLayout {
            spacing: 2
            MaterialIcon {
                Layout.alignment: Qt.AlignHCenter
                text: tab.definition.icon
                color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
            }
            Label {
                objectName: "tabLabel"
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: tab.definition.tabLabel
                font.capitalization: Font.MixedCase
                color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
            }
        }
        Keys.onReturnPressed: tab.TabBar.tabBar.currentIndex = tab.index
        Keys.onEnterPressed: tab.TabBar.tabBar.currentIndex = tab.index
        // Our own state layer: the style's ripple needs layer effects.
        // The strip clips its tabs, so the ring stays inside.
        background: Item {
            StateLayer {
                control: tab
                color: Theme.primary
            }
            FocusRing {
                control: tab
                inside: true
            }
        }
    }

    MyDrawer {
        id: drawer
        objectName: "drawer"
        width: Math.min(root.width * 0.8, 320)
        height: root.height
        returnFocusTo: titleBar.leadingButton
        onChosen: entry => {
            switch (entry) {
            case MyDrawer.Entry.Generator:
                root.generatorRequested(undefined);
                break;
            case MyDrawer.Entry.Formats:
                root.formatsRequested();
                break;
            case MyDrawer.Entry.History:
                root.historyRequested();
                break;
            case MyDrawer.Entry.Contrast:
                root.contrastRequested();
                break;
            case MyDrawer.Entry.Settings:
                root.settingsRequested();
                break;
            case MyDrawer.Entry.About:
                root.aboutRequested();
                break;
            }
        }
    }

    SwipeView {
        id: body
        objectName: "swipeBody"
        // Tab goes from the tab strip straight to the page's controls.
        activeFocusOnTab: false
        anchors.fill: parent
        currentIndex: tabBar.currentIndex
        onCurrentIndexChanged: tabBar.currentIndex = body.currentIndex
        clip: true

        TabPage {
            sourceComponent: HexToRgbPage {
                onCreatePaletteRequested: seed => root.openGenerator(seed)
            }
        }
        TabPage {
            sourceComponent: RgbToHexPage {
                onCreatePaletteRequested: seed => root.openGenerator(seed)
            }
        }
        TabPage {
            sourceComponent: RandomColor {
                onCreatePaletteRequested: seed => root.openGenerator(seed)
            }
        }
    }

    // Only the page in view exists, and while the body moves, the one being
    // left: leaving a tab discards its page's state.
    component TabPage: Loader {
        id: pageLoader
        objectName: "tabPage" + pageLoader.SwipeView.index
        readonly property T.SwipeView view: pageLoader.SwipeView.view
        // The swipe view's content is a ListView; its contentX says what is in view.
        readonly property real viewX: pageLoader.view ? (pageLoader.view.contentItem as ListView).contentX : 0
        readonly property bool inView: pageLoader.view !== null
            && pageLoader.x + pageLoader.view.width > pageLoader.viewX + 1
            && pageLoader.x < pageLoader.viewX + pageLoader.view.width - 1
        active: pageLoader.SwipeView.isCurrentItem || pageLoader.inView
    }

    // The generator over the home page, seeded with the tab's working color;
    // the window's screen stack opens it.
    function openGenerator(seed: color) {
        root.generatorRequested(seed);
    }
}
