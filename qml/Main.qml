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

    width: 440
    height: 860
    minimumWidth: 360
    minimumHeight: 560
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
