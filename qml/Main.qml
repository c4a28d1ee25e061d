pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Huelark
import Huelark.Services

// The root application: title, themes, language, and the screen stack that
// starts with the splash screen.
ApplicationWindow {
    id: root

    // Looked up in this order on the first build.
    readonly property int themeMode: ThemeProvider.themeMode
    readonly property string chosenLanguage: LocaleProvider.locale
    readonly property bool systemPrefersDark: SystemColorScheme.dark
    readonly property bool dark: root.themeMode === ThemeProvider.Dark
        || (root.themeMode === ThemeProvider.System && root.systemPrefersDark)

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
    title: "Huelark"
    color: Theme.surface

    Binding {
        target: Theme
        property: "dark"
        value: root.dark
    }

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: SplashScreen {}
    }

    NoticeHost {}
}
