pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// The first screen: the logo on a dark backdrop for two seconds, then the
// home page takes its place for good.
Page {
    id: root

    background: Rectangle {
        color: Theme.splashBackground
    }

    ShadowedImageCard {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: shadowOffsetY / 2
        source: "qrc:/assets/logo_full.png"
        cardSize: 150
        radius: 24
        shadowColor: Theme.splashShadow
        shadowBlur: 15
        shadowOffsetY: 5
    }

    Component {
        id: homePage
        HomePage {}
    }

    Timer {
        interval: 2000
        running: true
        onTriggered: {
            // Taken down meanwhile: nothing to replace.
            if (root.StackView.view && root.StackView.status === StackView.Active)
                root.StackView.view.replace(root, homePage);
        }
    }
}
