import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// A saved palette on white pages, for sharing: its name as a heading, every
// entry as a row, and a credit line under the logo. It is laid out one page
// at a time (nextPage()), each at most `maxPageHeight` tall, broken only
// between rows: the heading starts the first page and the footer ends the
// last. A page builds only its own rows and reuses those of the page before.
// The root is the frame the capture sizes to a strip of `page`; left alone
// it shows nothing. Nothing uses layer effects, since the capture goes
// through the software scene graph. The rows take the theme's styles, as
// they do on the screens, except that their own text keeps the light theme's
// colors in either theme: the page is white. It is never interacted with.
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
    function nextPage() {
        if (pager.done)
            return false;
        const first = pager.count === 0;
        const footerOnly = !first && pager.nextIndex === rows.count;
        // Only the rows this tall a view needs are built, from the reused
        // ones. The page starts at its first row as laid out now: the view
        // places rows anew when it moves far.
        rows.height = root.maxPageHeight - 2 * root.inset;
        if (first)
            rows.positionViewAtBeginning();
        else if (footerOnly)
            rows.positionViewAtEnd();
        else
            rows.positionViewAtIndex(pager.nextIndex, ListView.Beginning);
        rows.forceLayout();
        const top = first ? rows.headerItem.y : footerOnly ? rows.footerItem.y : rows.itemAtIndex(pager.nextIndex).y;
        rows.contentY = top;
        rows.forceLayout();
        const limit = top + rows.height;
        let bottom = first ? rows.headerItem.y + rows.headerItem.height : top;
        let index = pager.nextIndex;
        for (; index < rows.count; ++index) {
            const row = rows.itemAtIndex(index);
            if (!row)
                break;
            if (row.y + row.height > limit) {
                // A row taller than a page has a page of its own, cut.
                if (index === pager.nextIndex && !first) {
                    bottom = limit;
                    ++index;
                }
                break;
            }
            bottom = row.y + row.height;
        }
        if (index === rows.count && rows.footerItem.y + rows.footerItem.height <= limit) {
            bottom = rows.footerItem.y + rows.footerItem.height;
            pager.done = true;
        }
        rows.height = bottom - top;
        pager.nextIndex = index;
        pager.count += 1;
        return true;
    }

    QtObject {
        id: pager
        property int count: 0
        property int nextIndex: 0
        property bool done: false
    }

    Rectangle {
        id: page
        objectName: "page"
        width: root.width
        height: rows.height + 2 * root.inset
        color: Theme.sheetBackground

        ListView {
            id: rows
            objectName: "rows"
            x: root.inset
            y: root.inset
            width: parent.width - 2 * root.inset
            interactive: false
            reuseItems: true
            cacheBuffer: 0
            currentIndex: -1
            model: root.entries
            delegate: PaletteEntryDelegates {
                headerColor: Theme.sheetHeaderText
                messageColor: Theme.sheetMessageText
            }

            header: Column {
                width: rows.width
                bottomPadding: 16
                Label {
                    objectName: "heading"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.title !== "" ? root.title : "Palette"
                    color: Theme.sheetHeading
                    font.pixelSize: 24
                    font.weight: Font.Bold
                }
            }

            footer: Item {
                width: rows.width
                height: footer.height + 16
                Row {
                    id: footer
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
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
