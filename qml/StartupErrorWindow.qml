import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark

// Shown instead of the program when start-up cannot finish.
ApplicationWindow {
    id: root
    required property string message

    width: 520
    height: 260
    visible: true
    title: "Huelark"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            spacing: 12
            MaterialIcon {
                text: Icons.errorOutline
                size: 32
                color: root.palette.text
            }
            Label {
                text: "Huelark could not start"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.message
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: "Close"
            onClicked: Qt.quit()
        }
    }
}
