pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Every role of a scheme, its light color beside its dark one under a
// heading each, each a swatch named by its role and code; activating a
// swatch copies its code.
ColumnLayout {
    id: root

    property alias model: list.model

    spacing: Metrics.itemGap

    // Above the list, not its header: a header made from an inline
    // component is not created under bound component behavior.
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            objectName: "lightHeading"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            textFormat: Text.PlainText
            text: qsTrId("lightSchemeHeading")
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.labelLargeSize
            font.weight: Font.Medium
        }
        Label {
            objectName: "darkHeading"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            textFormat: Text.PlainText
            text: qsTrId("darkSchemeHeading")
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.labelLargeSize
            font.weight: Font.Medium
        }
    }

    ListView {
        id: list
        objectName: "schemeRoleList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: 4
        ScrollBar.vertical: ScrollBar {}

        delegate: RowLayout {
            id: row
            required property string name
            required property color lightColor
            required property color darkColor
            required property string lightHex
            required property string darkHex

            width: list.width
            spacing: 8
            RoleSwatch {
                objectName: "light_" + row.name
                role: row.name
                swatch: row.lightColor
                code: row.lightHex
                mode: qsTrId("lightSchemeHeading")
            }
            RoleSwatch {
                objectName: "dark_" + row.name
                role: row.name
                swatch: row.darkColor
                code: row.darkHex
                mode: qsTrId("darkSchemeHeading")
            }
        }
    }

    // A role's color with its name and code on it in a readable ink.
    component RoleSwatch: AbstractButton {
        id: swatchButton
        property string role
        property color swatch
        property string code
        property string mode

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 52
        padding: 8
        focusPolicy: Qt.StrongFocus
        Accessible.name: qsTrId("copySchemeRole").arg(swatchButton.role).arg(swatchButton.mode).arg(swatchButton.code)
        Keys.onReturnPressed: swatchButton.clicked()
        Keys.onEnterPressed: swatchButton.clicked()

        contentItem: Column {
            spacing: 2
            Label {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: swatchButton.role
                color: ColorTools.readableTextColor(swatchButton.swatch)
                font.pixelSize: Metrics.bodyMediumSize
                font.weight: Font.Medium
            }
            Label {
                textFormat: Text.PlainText
                text: swatchButton.code
                color: ColorTools.readableTextColor(swatchButton.swatch)
                font.pixelSize: Metrics.bodySmallSize
            }
        }
        background: Rectangle {
            radius: 8
            color: swatchButton.swatch
            border.width: 1
            border.color: Theme.outlineVariant
            StateLayer {
                control: swatchButton
                radius: 8
                color: ColorTools.readableTextColor(swatchButton.swatch)
            }
            FocusRing {
                control: swatchButton
                controlRadius: 8
            }
        }

        onClicked: CodeClipboard.copy(swatchButton.code.toLowerCase())
    }
}
