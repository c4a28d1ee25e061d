pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// The theme and the language. Each drop-down shows its holder's current
// value and hands a new choice straight to it; the choice takes effect and
// is stored at once, so there is nothing to save and no state of our own.
Page {
    id: root
    objectName: "settingsPage"
    // Also the page's accessible name.
    title: qsTrId("settingsTitle")

    // In the order shown; the values are the holders'.
    readonly property var themeModes: [ThemeProvider.System, ThemeProvider.Light, ThemeProvider.Dark]
    readonly property var languageCodes: ["system", "it", "en"]

    // The holder's language as a choice; -1 (no choice) for a code of
    // neither language, which only a hand-edited file can hold. Bound to the
    // chosen locale, so it follows every change.
    function languageIndex(locale: string): int {
        return root.languageCodes.indexOf(LocaleProvider.currentLocaleString());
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
            objectName: "themeRow"
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            pressable: false
            iconText: Icons.brightness
            title: qsTrId("themeLabel")
            trailingContent: DropDown {
                id: themeBox
                objectName: "themeBox"
                accessibleLabel: qsTrId("themeLabel")
                focus: true
                model: [qsTrId("autoSystem"), qsTrId("themeLight"), qsTrId("themeDark")]
                shownIndex: root.themeModes.indexOf(ThemeProvider.themeMode)
                onActivated: index => ThemeProvider.setThemeMode(root.themeModes[index])
                KeyNavigation.down: languageBox
            }
        }

        IconListRow {
            objectName: "languageRow"
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            pressable: false
            iconText: Icons.language
            title: qsTrId("languageLabel")
            trailingContent: DropDown {
                id: languageBox
                objectName: "languageBox"
                accessibleLabel: qsTrId("languageLabel")
                model: [qsTrId("autoSystem"), qsTrId("languageItalian"), qsTrId("languageEnglish")]
                shownIndex: root.languageIndex(LocaleProvider.locale)
                onActivated: index => LocaleProvider.setLocale(root.languageCodes[index])
            }
        }

        Rectangle {
            objectName: "settingsDivider"
            Layout.fillWidth: true
            Layout.topMargin: Metrics.itemGap
            Layout.preferredHeight: 1
            color: Theme.divider
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
