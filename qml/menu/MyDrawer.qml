pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// The home page's side panel: a header with the logo and the name, then the
// ways to the generator, the color formats, the saved palettes, the contrast
// check, settings and about. Choosing an entry closes the panel; once it is
// closed, `chosen` asks for the screen, which the window's screen stack opens.
// Up and Down move between entries. Opened from the keyboard it shows the
// focus ring on its first entry; once closed, the focus goes back to
// `returnFocusTo`, with its ring if it closed from the keyboard (Escape, or an
// entry chosen with Return or Space).
Drawer {
    id: root

    enum Entry {
        Generator,
        History,
        Contrast,
        Settings,
        About,
        Formats
    }

    signal chosen(int entry)

    // The control that opened the panel.
    property Item returnFocusTo: null

    // The entry chosen while the panel closes; -1 when it closed for another reason.
    property int pending: -1

    function choose(entry: int) {
        root.pending = entry;
        root.close();
    }

    // Each opening starts at the first entry.
    onAboutToShow: {
        root.pending = -1;
        generatorEntry.focus = true;
    }
    onOpened: KeyboardFocus.give(generatorEntry)
    onClosed: {
        if (root.returnFocusTo)
            KeyboardFocus.give(root.returnFocusTo);
        const entry = root.pending;
        root.pending = -1;
        if (entry >= 0)
            root.chosen(entry);
    }

    // Keyboard focus goes to the entries while open.
    focus: true
    padding: 0
    // Rounded on the side that faces the page, which it dims as a dialog does
    // (the style's own dimming is a light grey in the dark theme).
    background: TrailingRoundedRectangle {
        radius: Metrics.drawerRadius
        color: Theme.surfaceContainerLow
    }
    Overlay.modal: Scrim {}

    Column {
        anchors.left: parent.left
        anchors.right: parent.right

        TrailingRoundedRectangle {
            objectName: "drawerHeader"
            width: parent.width
            height: 176
            radius: Metrics.drawerRadius
            roundBottom: false
            color: Theme.primary
            Column {
                anchors.centerIn: parent
                spacing: 12
                ShadowedImageCard {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/assets/logo.png"
                    cardSize: 80
                    radius: 40
                    shadowBlur: 0
                    shadowOffsetY: 0
                    shadowColor: "transparent"
                }
                Label {
                    objectName: "drawerName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: "Huelark"
                    color: Theme.onPrimary
                    font.pixelSize: Metrics.drawerNameSize
                }
            }
        }

        Item {
            width: parent.width
            height: 8
        }

        EntryRow {
            id: generatorEntry
            objectName: "generatorEntry"
            iconText: Icons.palette
            title: qsTrId("generatePalette")
            onClicked: root.choose(MyDrawer.Entry.Generator)
            KeyNavigation.down: formatsEntry
        }
        EntryRow {
            id: formatsEntry
            objectName: "formatsEntry"
            iconText: Icons.formatList
            title: qsTrId("colorFormats")
            onClicked: root.choose(MyDrawer.Entry.Formats)
            KeyNavigation.down: historyEntry
        }
        EntryRow {
            id: historyEntry
            objectName: "historyEntry"
            iconText: Icons.history
            title: qsTrId("myPalettes")
            onClicked: root.choose(MyDrawer.Entry.History)
            KeyNavigation.down: contrastEntry
        }
        EntryRow {
            id: contrastEntry
            objectName: "contrastEntry"
            iconText: Icons.contrast
            title: qsTrId("contrastTitle")
            onClicked: root.choose(MyDrawer.Entry.Contrast)
            KeyNavigation.down: settingsEntry
        }
        Rectangle {
            objectName: "drawerDivider"
            width: parent.width
            height: 1
            color: Theme.divider
        }
        EntryRow {
            id: settingsEntry
            objectName: "settingsEntry"
            iconText: Icons.settings
            title: qsTrId("settingsTitle")
            onClicked: root.choose(MyDrawer.Entry.Settings)
            KeyNavigation.down: aboutEntry
        }
        EntryRow {
            id: aboutEntry
            objectName: "aboutEntry"
            iconText: Icons.infoOutline
            title: qsTrId("aboutTitle")
            onClicked: root.choose(MyDrawer.Entry.About)
        }
    }

    component EntryRow: IconListRow {
        width: parent ? parent.width : implicitWidth
    }
}
