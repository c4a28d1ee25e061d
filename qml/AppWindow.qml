import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Huelark.Services

// A top-level window of the program in the theme in effect.
ApplicationWindow {
    title: "Huelark"
    color: Theme.surface

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface
}
