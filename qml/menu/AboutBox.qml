import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// The about box: the program's name, its version without the build number
// and our credit line, with a way to the licences and one to close it.
AppDialog {
    id: root
    property string applicationName
    property string version

    signal licensesRequested()

    width: Math.min(parent.width - 2 * Metrics.pageMargin, 360)
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 24
    bottomPadding: 8

    contentItem: RowLayout {
        spacing: 24
        Image {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            source: "qrc:/assets/logo.png"
            sourceSize.width: 96
            sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "aboutName"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.applicationName
                color: Theme.onSurface
                font.pixelSize: Metrics.headlineSmallSize
            }
            Label {
                objectName: "aboutVersion"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.version
                color: Theme.onSurfaceVariant
                font.pixelSize: Metrics.bodyMediumSize
            }
            Label {
                objectName: "aboutCredit"
                Layout.fillWidth: true
                Layout.topMargin: Metrics.pageMargin
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("creditLine")
                color: Theme.onSurfaceVariant
                font.pixelSize: Metrics.bodyMediumSize
            }
        }
    }

    actions: [
        TextButton {
            id: licensesButton
            objectName: "viewLicensesButton"
            focus: true
            text: qsTrId("viewLicenses")
            onClicked: root.licensesRequested()
            KeyNavigation.right: closeButton
            KeyNavigation.tab: closeButton
        },
        TextButton {
            id: closeButton
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: root.close()
            KeyNavigation.tab: licensesButton
        }
    ]
}
