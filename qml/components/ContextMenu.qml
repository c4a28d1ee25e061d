import QtQuick
import QtQuick.Controls
import Huelark.Services

// A Material 3 menu: a surface container with a small radius and a drawn
// shadow (the style's needs layer effects), holding ContextMenuItems. The
// arrows move between items, Return or Space picks one, Escape or a press
// outside closes it.
Menu {
    id: root

    topPadding: 8
    bottomPadding: 8
    background: Item {
        implicitWidth: 200
        ElevationShadow {
            elevation: 2
            radius: 4
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.surfaceContainer
        }
    }
}
