import QtQuick
import Huelark.Services

// What dims the page under a modal dialog or the drawer: the theme's scrim
// at Material's 32 %, the same in both themes.
Rectangle {
    color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 0.32)
}
