pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Shown instead of the program when start-up cannot finish: what went wrong in
// the user's language, then the technical line from the log.
AppWindow {
    id: root
    required property string message
    required property string details

    width: 520
    height: 320
    minimumWidth: 360
    minimumHeight: 240
    visible: true

    Shortcut {
        sequences: ["Return", "Enter", "Escape"]
        onActivated: closeButton.clicked()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Row {
            id: headingRow
            Layout.fillWidth: true
            spacing: 12
            MaterialIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.errorOutline
                size: 32
                color: Theme.error
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: headingRow.width - icon.width - headingRow.spacing
                textFormat: Text.PlainText
                text: qsTrId("startupFailedTitle")
                wrapMode: Text.Wrap
                color: Theme.onSurface
                font.pixelSize: Metrics.titleBarTitleSize
                font.weight: Font.DemiBold
            }
        }
        Label {
            objectName: "message"
            Layout.fillWidth: true
            text: root.message
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Theme.onSurface
            font.pixelSize: Metrics.bodyMediumSize
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.details
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodySmallSize
        }
        ElevatedButton {
            id: closeButton
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: Qt.quit()
        }
    }
}
