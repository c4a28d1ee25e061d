pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// The open-source components inside the program, under the name, version
// and credit line the about box showed; a component opens its licence texts.
Page {
    id: root
    objectName: "licensePage"
    // Also the page's accessible name.
    title: qsTrId("licensesTitle")
    property string applicationName
    property string version

    function openLicense(index: int) {
        root.StackView.view.push(licenseText, {
            title: Licenses.components[index].name,
            text: Licenses.text(index)
        });
    }

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        title: root.title
        leadingIcon: Icons.arrowBack
        onLeadingClicked: root.StackView.view.pop()
    }

    // A column of the readable width (the rows keep the margin inside),
    // centred in a wide window.
    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        x: Math.round((parent.width - width) / 2)
        width: Math.min(parent.width, Metrics.contentMaxWidth + 2 * Metrics.pageMargin)
        spacing: 0

        Column {
            objectName: "licenseHeading"
            Layout.fillWidth: true
            topPadding: Metrics.sectionGap
            bottomPadding: Metrics.sectionGap
            spacing: 4
            Label {
                objectName: "licenseName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.applicationName
                color: Theme.onSurface
                font.pixelSize: Metrics.titleLargeSize
            }
            Label {
                objectName: "licenseVersion"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.version
                color: Theme.onSurfaceVariant
                font.pixelSize: Metrics.bodyMediumSize
            }
            Label {
                width: parent.width
                leftPadding: Metrics.pageMargin
                rightPadding: Metrics.pageMargin
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("creditLine")
                color: Theme.onSurfaceVariant
                font.pixelSize: Metrics.bodyMediumSize
            }
        }

        ListView {
            id: list
            objectName: "componentList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            focus: true
            model: Licenses.components
            ScrollBar.vertical: ScrollBar {}

            delegate: IconListRow {
                id: row
                required property int index
                required property var modelData
                width: list.width
                title: row.modelData.name
                subtitle: row.modelData.license
                trailingContent: MaterialIcon {
                    text: Icons.chevronRight
                    color: Theme.listIcon
                }
                onClicked: root.openLicense(row.index)
                onActiveFocusChanged: {
                    if (row.activeFocus)
                        list.positionViewAtIndex(row.index, ListView.Contain);
                }
            }
        }
    }

    Component {
        id: licenseText
        LicenseTextPage {}
    }

    // One component's licence texts in full.
    component LicenseTextPage: Page {
        id: textPage
        property string text

        background: Rectangle {
            color: Theme.surface
        }
        header: TitleBar {
            title: textPage.title
            leadingIcon: Icons.arrowBack
            onLeadingClicked: textPage.StackView.view.pop()
        }
        ScrollablePage {
            id: textScroller
            objectName: "licenseScroller"
            anchors.fill: parent
            keyScrolling: true
            focus: true
            Label {
                objectName: "licenseText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: textPage.text
                color: Theme.onSurface
                font.pixelSize: Metrics.bodyMediumSize
            }
        }
        // The text has the focus: the arrows and the page keys scroll it.
        Rectangle {
            objectName: "licenseFocusRing"
            anchors.fill: textScroller
            visible: textScroller.activeFocus && InputModality.keyboard
            color: "transparent"
            border.width: Metrics.focusRingWidth
            border.color: Theme.secondary
        }
    }
}
