pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Which version is running, and the licences of what ships inside. The
// version comes from the platform without holding the page up: "Unknown"
// until it answers. Asked once per process; later visits show it at once.
Page {
    id: root
    objectName: "aboutPage"
    // Also the page's accessible name.
    title: qsTrId("aboutTitle")

    Component.onCompleted: VersionInfo.request()

    // Opens the about box with the name and version known at the tap.
    function openAboutBox() {
        aboutBox.applicationName = VersionInfo.applicationName;
        aboutBox.version = VersionInfo.version;
        aboutBox.open();
    }

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        title: root.title
        leadingIcon: Icons.arrowBack
        onLeadingClicked: root.StackView.view.pop()
    }

    ScrollablePage {
        anchors.fill: parent

        IconListRow {
            objectName: "versionRow"
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            pressable: false
            iconText: Icons.infoOutline
            title: qsTrId("appVersion")
            // The word "build" is the same in every language.
            subtitle: VersionInfo.version + " build " + VersionInfo.buildNumber
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.divider
        }

        IconListRow {
            id: licensesRow
            objectName: "licensesRow"
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            focus: true
            iconText: Icons.description
            title: qsTrId("softwareLicenses")
            onClicked: root.openAboutBox()
        }

        Item {
            Layout.fillHeight: true
        }
    }

    AboutBox {
        id: aboutBox
        objectName: "aboutBox"
        onLicensesRequested: {
            aboutBox.close();
            root.StackView.view.push(licensePage, {
                applicationName: aboutBox.applicationName,
                version: aboutBox.version
            });
        }
    }

    Component {
        id: licensePage
        LicensePage {}
    }
}
