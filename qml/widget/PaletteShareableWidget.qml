pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// A saved palette on white pages, for sharing: its name as a heading, every
// entry as a row, and a credit line under the logo. It is laid out one page
// at a time (nextPage()), each at most `maxPageHeight` tall, broken only
// between rows: the heading starts the first page and the footer ends the
// last. A page builds only its own rows and reuses those of the page before:
// the view keeps one height throughout, since resizing it drops the rows it
// kept for reuse, and each page shows only its part of it.
// The root is the frame the capture sizes to a strip of `page`; left alone
// it shows nothing. Nothing uses layer effects, since the capture goes
// through the software scene graph. The rows take the light theme's colors
// in either theme, since the page is white. It is never interacted with.
Item {
    id: root
    required property PaletteEntryModel entries
    // The palette's name; "Palette" when empty.
    property string title
    required property real sheetWidth
    property real maxPageHeight: 4800

    readonly property int inset: 16
    readonly property alias page: page
    // Pages laid out so far; the one shown is the last of them.
    readonly property alias pageCount: pager.count

    width: root.sheetWidth
    clip: true
    enabled: false

    // Lays out the next page; false after the last.
    function nextPage(): bool {
        if (pager.done)
            return false;
        const first = pager.count === 0;
        pager.showsHeading = first;
        pager.showsFooter = false;
        const room = root.maxPageHeight - 2 * root.inset - (first ? heading.height : 0);
        let top = 0;
        let bottom = 0;
        let index = pager.nextIndex;
        if (index < rows.count) {
            // Only the rows a page's height needs are built, from the reused
            // ones. The page starts at its first row as laid out now: the view
            // places rows anew when it moves far.
            rows.positionViewAtIndex(index, ListView.Beginning);
            rows.forceLayout();
            top = rows.itemAtIndex(index).y;
            rows.contentY = top;
            rows.forceLayout();
            bottom = top;
            for (; index < rows.count; ++index) {
                const row = rows.itemAtIndex(index);
                if (!row)
                    break;
                if (row.y + row.height > top + room) {
                    // A row taller than a page has a page of its own, cut.
                    if (index === pager.nextIndex) {
                        bottom = top + room;
                        ++index;
                    }
                    break;
                }
                bottom = row.y + row.height;
            }
        }
        if (index === rows.count && bottom - top + footer.height <= room) {
            pager.showsFooter = true;
            pager.done = true;
        }
        pager.rowsHeight = bottom - top;
        pager.nextIndex = index;
        pager.count += 1;
        return true;
    }

    QtObject {
        id: pager
        property int count: 0
        property int nextIndex: 0
        property bool done: false
        property bool showsHeading: true
        property bool showsFooter: false
        property real rowsHeight: 0
    }

    // Placed by hand rather than by a Column, so a page's height is right
    // as soon as nextPage() returns.
    Rectangle {
        id: page
        objectName: "page"
        width: root.width
        height: 2 * root.inset + (heading.visible ? heading.height : 0) + rowsWindow.height
            + (footer.visible ? footer.height : 0)
        color: Theme.sheetBackground

        Column {
            id: heading
            x: root.inset
            y: root.inset
            width: parent.width - 2 * root.inset
            visible: pager.showsHeading
            bottomPadding: 16
            Label {
                objectName: "heading"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.title !== "" ? root.title : "Palette"
                color: Theme.sheetHeading
                font.pixelSize: Metrics.sheetHeadingSize
                font.weight: Font.Bold
            }
        }

        // The part of the view this page shows.
        Item {
            id: rowsWindow
            objectName: "pageRows"
            x: root.inset
            y: root.inset + (heading.visible ? heading.height : 0)
            width: parent.width - 2 * root.inset
            height: pager.rowsHeight
            clip: true

            ListView {
                id: rows
                objectName: "rows"
                width: parent.width
                // The tallest room a page has.
                height: root.maxPageHeight - 2 * root.inset
                interactive: false
                reuseItems: true
                cacheBuffer: 0
                currentIndex: -1
                model: root.entries
                delegate: PaletteEntryDelegates {
                    theme: LightTheme
                }
            }
        }

        Item {
            id: footer
            x: root.inset
            y: rowsWindow.y + rowsWindow.height
            width: parent.width - 2 * root.inset
            height: credits.height + 16
            visible: pager.showsFooter
            Row {
                id: credits
                objectName: "footer"
                y: 16
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Image {
                    objectName: "logo"
                    anchors.verticalCenter: parent.verticalCenter
                    height: 20
                    width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
                    source: "qrc:/assets/logo.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
                Label {
                    objectName: "credit"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: qsTrId("generatedWith")
                    color: Theme.sheetCredit
                    font.pixelSize: Metrics.sheetCreditSize
                }
            }
        }
    }
}
