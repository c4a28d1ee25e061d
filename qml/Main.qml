pragma ComponentBehavior: Bound
import QtQuick
import Huelark
import Huelark.Services

// The root application: title, the theme in effect (decided by Theme), and
// the screen stack that starts with the splash screen.
AppWindow {
    id: root

    // Opens at its preferred size where the screen has room for it and its
    // frame, else as large as the available area allows; the minimum never
    // exceeds what fits either.
    readonly property int fittingWidth: Math.min(Metrics.windowWidth, Screen.desktopAvailableWidth)
    readonly property int fittingHeight: Math.min(Metrics.windowHeight,
        Screen.desktopAvailableHeight - Metrics.windowFrameAllowance)

    width: root.fittingWidth
    height: root.fittingHeight
    minimumWidth: Math.min(Metrics.windowMinimumWidth, root.fittingWidth)
    minimumHeight: Math.min(Metrics.windowMinimumHeight, root.fittingHeight)
    visible: true

    PageStack {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        initialItem: SplashScreen {
            id: splash
            objectName: "splash"
        }
    }

    // The home page asks for the other screens; each goes, new, on top of the stack.
    Connections {
        target: stack.currentItem
        ignoreUnknownSignals: true
        function onGeneratorRequested(seed: var) {
            stack.push(generatorPage, { initialColor: seed });
        }
        function onFormatsRequested() {
            stack.push(formatsPage);
        }
        function onHistoryRequested() {
            stack.push(historyPage);
        }
        function onContrastRequested() {
            stack.push(contrastPage);
        }
        function onSettingsRequested() {
            stack.push(settingsPage);
        }
        function onAboutRequested() {
            stack.push(aboutPage);
        }
    }

    Component {
        id: generatorPage
        PaletteGeneratorPage {}
    }
    Component {
        id: formatsPage
        ColorFormatsPage {}
    }
    Component {
        id: historyPage
        PaletteHistoryPage {}
    }
    Component {
        id: contrastPage
        ContrastPage {}
    }
    Component {
        id: settingsPage
        SettingsPage {}
    }
    Component {
        id: aboutPage
        AboutPage {}
    }

    // Notices raised during start-up wait until the home page is up.
    Binding {
        target: NoticeQueue
        property: "held"
        value: !stack.currentItem || stack.currentItem === splash
    }

    // Above the bottom row of controls of the page in view, if it has one
    // (a page says which in its bottomControls).
    NoticeHost {
        readonly property var page: stack.currentItem
        keepClearOf: page && page.bottomControls ? page.bottomControls : null
    }

    // The share service's own sheet, over whatever screen shares.
    ShareSheet {
        sheet: ShareService.sheet
    }
}
