pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark.Services

// Which kind of file to export a palette to: one row per format, in the
// exporter's order, with the file name it suggests. Choosing a row closes
// the dialog and tells which; Cancel, Escape or a press outside choose
// nothing.
AppDialog {
    id: root
    required property PaletteExporter exporter
    // What the files are named after.
    required property string paletteName
    // The palette's key: a saved Material scheme offers theme formats too.
    property int paletteKey: -1
    // The formats offered, asked for as the dialog opens: the palette may
    // reach the library after the page is built.
    property var formats: []
    onAboutToShow: root.formats = root.exporter.formatsFor(root.paletteKey)

    signal formatChosen(string format)

    objectName: "exportFormatDialog"
    title: qsTrId("exportAs")
    width: Math.min(parent.width - 2 * Metrics.pageMargin, 400)
    height: Math.min(implicitHeight, parent.height - 2 * Metrics.pageMargin)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: Metrics.itemGap
    rightPadding: Metrics.itemGap
    topPadding: 0
    bottomPadding: 0

    // What each format is called on screen.
    function label(format: string): string {
        switch (format) {
        case "css":
            return qsTrId("exportFormatCss");
        case "scss":
            return qsTrId("exportFormatScss");
        case "tailwind":
            return qsTrId("exportFormatTailwind");
        case "tokens":
            return qsTrId("exportFormatTokens");
        case "gpl":
            return qsTrId("exportFormatGpl");
        case "ase":
            return qsTrId("exportFormatAse");
        case "theme-android":
            return qsTrId("themeFormatAndroid");
        case "theme-compose":
            return qsTrId("themeFormatCompose");
        case "theme-flutter":
            return qsTrId("themeFormatFlutter");
        case "theme-css":
            return qsTrId("themeFormatCss");
        case "theme-tokens":
            return qsTrId("themeFormatTokens");
        }
        return format;
    }

    // The keyboard starts at the first format; the ring shows once it moves.
    onOpened: list.itemAtIndex(0)?.forceActiveFocus()

    // The only child of the content item, so the dialog takes its height.
    ListView {
        id: list
        objectName: "formatList"
        anchors.fill: parent
        implicitHeight: list.contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.formats
        // Shown at rest too while the list does not fit: a list cut at a
        // row's end gives no other sign that more formats follow.
        ScrollBar.vertical: ScrollBar {
            objectName: "formatBar"
            visible: list.contentHeight > list.height
            policy: ScrollBar.AlwaysOn
        }
        delegate: IconListRow {
            id: row
            required property string modelData
            required property int index
            objectName: "format_" + row.modelData
            width: ListView.view.width
            title: root.label(row.modelData)
            subtitle: root.exporter.suggestedFileName(root.paletteName, row.modelData)
            onClicked: {
                root.close();
                root.formatChosen(row.modelData);
            }
            onActiveFocusChanged: {
                if (row.activeFocus)
                    row.ListView.view.positionViewAtIndex(row.index, ListView.Contain);
            }
        }
    }

    actions: TextButton {
        objectName: "cancelButton"
        text: qsTrId("cancel")
        onClicked: root.close()
    }
}
