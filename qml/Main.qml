pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// The root application: title, the theme in effect (decided by Theme), and
// the screen stack that starts with the splash screen.
AppWindow {
    id: root

    width: 440
    height: 860
    minimumWidth: 360
    minimumHeight: 560
    visible: true

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        initialItem: SplashScreen {
            id: splash
            objectName: "splash"
        }
    }

    // Notices raised during start-up wait until the home page is up.
    Binding {
        target: NoticeQueue
        property: "held"
        value: !stack.currentItem || stack.currentItem === splash
    }

    NoticeHost {}
}
