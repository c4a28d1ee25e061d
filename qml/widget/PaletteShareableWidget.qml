pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// A saved palette on a white page, for sharing: its name as a heading, every
// entry as a row, and a credit line under the logo. Every row is built at
// once, since the page is captured whole; nothing uses layer effects, since
// the capture goes through the software scene graph. The rows take the
// theme's styles, as they do on the screens, except that their own text
// keeps the light theme's colors in either theme: the page is white. It is
// never interacted with.
Rectangle {
    id: root
    required property PaletteEntryModel entries
    // The palette's name; "Palette" when empty.
    property string title
    required property real sheetWidth

    readonly property int inset: 16

    width: root.sheetWidth
    height: content.implicitHeight + 2 * root.inset
    color: Theme.sheetBackground
    enabled: false

    Column {
        id: content
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset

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
        Item {
            width: 1
            height: 16
        }
        Repeater {
            objectName: "rows"
            model: root.entries
            delegate: PaletteEntryDelegates {
                headerColor: Theme.sheetHeaderText
                messageColor: Theme.sheetMessageText
            }
        }
        Item {
            width: 1
            height: 16
        }
        Row {
            objectName: "footer"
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
