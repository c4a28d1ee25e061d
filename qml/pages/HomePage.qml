pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// The main screen: a title bar naming the selected tab, the tab strip, and
// the three conversion pages, of which only the one in view exists.
Page {
    id: root

    // One controller drives the strip, the swipeable body and the title.
    property alias currentIndex: tabBar.currentIndex

    // Rebuilt on every build so titles follow the language.
    readonly property var pageDefinitions: [
        { tabLabel: "HEX -> RGB", title: qsTrId("hexToRgbTitle"), icon: Icons.swapHoriz },
        { tabLabel: "RGB -> HEX", title: qsTrId("rgbToHexTitle"), icon: Icons.swapHoriz },
        { tabLabel: "Random", title: qsTrId("randomColorTitle"), icon: Icons.casino }
    ]

    header: TitleBar {
        title: root.pageDefinitions[tabBar.currentIndex].title
        leadingIcon: Icons.menu
        bottomContent: TabBar {
            id: tabBar
            width: parent.width
            background: null
            Repeater {
                model: root.pageDefinitions
                TabButton {
                    id: tab
                    required property var modelData
                    required property int index
                    contentItem: ColumnLayout {
                        spacing: 2
                        MaterialIcon {
                            Layout.alignment: Qt.AlignHCenter
                            text: tab.modelData.icon
                            color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: tab.modelData.tabLabel
                            font.capitalization: Font.MixedCase
                            color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
                        }
                    }
                    implicitHeight: 72
                }
            }
        }
    }

    SwipeView {
        id: body
        anchors.fill: parent
        currentIndex: tabBar.currentIndex
        onCurrentIndexChanged: tabBar.currentIndex = body.currentIndex
        clip: true

        Repeater {
            model: 3
            Loader {
                required property int index
                // Only the page in view (and the one being left) exists.
                active: SwipeView.isCurrentItem || SwipeView.isPreviousItem && body.moving
            }
        }
    }
}
