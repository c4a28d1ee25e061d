pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCore
import Huelark
import Huelark.Services

// Derives a palette from a starting color: the seed, a second color for
// contrast pairs, the kind of palette, the entries as they follow every
// change (or their accessibility audit), and saving them. Opened from a tab
// with its working color, or from the drawer without one; the working color
// itself is never changed here.
Page {
    id: root
    objectName: "paletteGeneratorPage"
    // Also the page's accessible name.
    title: qsTrId("generatePalette")

    // The starting color; undefined when opened from the drawer.
    property var initialColor

    // Notices keep clear of the Save button.
    readonly property Item bottomControls: saveButton
    // The dialog of "From image…" (a popup, which a search of the page's
    // items does not reach).
    readonly property alias imageSeedsDialog: seedsDialog

    readonly property bool contrastPairs: generator.generationType === PaletteGenerator.ContrastPairs
    readonly property bool materialScheme: generator.generationType === PaletteGenerator.MaterialScheme
    // The contrast levels offered, in the order of the contrast drop-down.
    readonly property var contrastLevels: [0, 0.5, 1, -1]

    PaletteGenerator {
        id: generator
        objectName: "generator"
        library: PaletteLibrary
        chooseSecondColorMessage: qsTrId("chooseSecondColorMessage")
        lightRoleName: qsTrId("lightSchemeRoleName")
        darkRoleName: qsTrId("darkSchemeRoleName")
    }

    // The accessibility view instead of the entries; it follows the picker too.
    property bool showAudit: false

    PaletteAuditModel {
        id: paletteAudit
        objectName: "audit"
        entries: generator.entries
        active: root.showAudit
    }

    Component.onCompleted: {
        if (root.initialColor !== undefined)
            generator.seedColor = root.initialColor;
    }

    // Opens the picker on the seed, or on the second color (red while there
    // is none yet); every color it reports is applied at once, so the palette
    // follows the picker live. Untouched, nothing changes.
    function pickColor(isSecondary: bool) {
        picker.forSecondColor = isSecondary;
        picker.title = isSecondary ? "" : qsTrId("chooseColor");
        picker.color = isSecondary ? generator.secondaryStartColor : generator.seedColor;
        picker.open();
    }

    ColorPickerDialog {
        id: picker
        objectName: "picker"
        property bool forSecondColor
        parent: Overlay.overlay
        onColorPicked: picked => {
            if (picker.forSecondColor)
                generator.secondaryColor = picked;
            else
                generator.seedColor = picked;
        }
    }

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        title: root.title
        leadingIcon: Icons.arrowBack
        onLeadingClicked: root.StackView.view.pop()
        trailingContent: [
            IconButton {
                objectName: "accessibilityButton"
                iconText: root.showAudit ? Icons.palette : Icons.accessibility
                iconColor: Theme.titleBarForeground
                tip: root.showAudit ? qsTrId("showColors") : qsTrId("accessibilityView")
                onClicked: root.showAudit = !root.showAudit
            },
            IconButton {
                objectName: "fromImageButton"
                iconText: Icons.image
                iconColor: Theme.titleBarForeground
                tip: qsTrId("fromImage")
                onClicked: imageFileDialog.open()
            }
        ]
    }

    // "From image…": a file from the dialog or dropped on the page; the
    // seed chosen among the image's becomes the starting color.
    FileChooserDialog {
        id: imageFileDialog
        objectName: "imageFileDialog"
        title: qsTrId("imageDialogTitle")
        nameFilters: [qsTrId("imageFilter") + " (*.png *.jpg *.jpeg *.webp *.bmp *.gif)",
            qsTrId("importFilterAll") + " (*)"]
        acceptLabel: qsTrId("imageDialogAction")
        currentFolder: StandardPaths.writableLocation(StandardPaths.PicturesLocation)
        onAccepted: seedsDialog.openFile(imageFileDialog.selectedFile)
    }

    ImageSeedsDialog {
        id: seedsDialog
        onSeedChosen: seed => generator.seedColor = seed
    }

    DropArea {
        objectName: "imageDropArea"
        anchors.fill: parent
        onDropped: drop => {
            if (drop.hasUrls && drop.urls.length > 0) {
                drop.acceptProposedAction();
                seedsDialog.openFile(drop.urls[0]);
            }
        }
    }

    // The height the entries (or roles, or audit) keep at least, a few rows:
    // a taller window gives them the rest, a shorter one scrolls the
    // controls above them away.
    readonly property int leastListHeight: 240

    // A column of the readable width, centred in a wide window, over Save.
    ScrollablePage {
        id: body
        objectName: "generatorBody"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: saveButton.top

        ColorChoiceRow {
            objectName: "seedRow"
            swatch: generator.seedColor
            title: qsTrId("startingColor")
            subtitle: qsTrId("tapToChange")
            onClicked: root.pickColor(false)
        }

        ColorChoiceRow {
            objectName: "secondColorRow"
            visible: root.contrastPairs
            swatch: generator.secondaryDisplayColor
            code: generator.hasSecondaryColor ? ColorTools.upperHex(generator.secondaryDisplayColor) : ""
            title: qsTrId("textContrastColor")
            subtitle: generator.hasSecondaryColor ? qsTrId("tapToChange") : qsTrId("tapToChoose")
            onClicked: root.pickColor(true)
        }

        DropDown {
            id: kindBox
            objectName: "kindBox"
            Layout.fillWidth: true
            // In the order of PaletteGenerator.GenerationType.
            model: [qsTrId("highFidelityLabel"), qsTrId("standardLabel"), qsTrId("contrastPairsLabel"),
                qsTrId("materialSchemeLabel")]
            shownIndex: generator.generationType
            onActivated: index => generator.generationType = index
        }

        // The scheme's variant and contrast level: side by side, as wide as
        // the light and dark columns under them, or one above the other where
        // the longer choice would be cut short.
        GridLayout {
            objectName: "schemeOptions"
            visible: root.materialScheme
            Layout.fillWidth: true
            columns: 2 * Math.max(variantBox.implicitWidth, contrastBox.implicitWidth) + Metrics.itemGap <= width ? 2 : 1
            columnSpacing: Metrics.itemGap
            rowSpacing: 0
            DropDown {
                id: variantBox
                objectName: "variantBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Accessible.name: qsTrId("schemeVariantLabel")
                // In the order of the variants (PaletteGenerator.schemeVariant).
                model: [qsTrId("variantTonalSpot"), qsTrId("variantNeutral"), qsTrId("variantVibrant"),
                    qsTrId("variantExpressive"), qsTrId("variantFidelity"), qsTrId("variantContent"),
                    qsTrId("variantMonochrome"), qsTrId("variantRainbow"), qsTrId("variantFruitSalad")]
                shownIndex: generator.schemeVariant
                onActivated: index => generator.schemeVariant = index
            }
            DropDown {
                id: contrastBox
                objectName: "contrastBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Accessible.name: qsTrId("contrastLevelLabel")
                model: [qsTrId("contrastStandard"), qsTrId("contrastMedium"), qsTrId("contrastHigh"),
                    qsTrId("contrastReduced")]
                shownIndex: root.contrastLevels.indexOf(generator.contrastLevel)
                onActivated: index => generator.contrastLevel = root.contrastLevels[index]
            }
        }

        // A divider with room above and below it.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }

        Label {
            objectName: "generatedHeading"
            textFormat: Text.PlainText
            text: qsTrId("generatedPalette")
            color: Theme.onSurface
            font.pixelSize: Metrics.titleLargeSize
        }
        Item { Layout.preferredHeight: Metrics.pageMargin }

        SchemeRoleList {
            visible: root.materialScheme && !root.showAudit
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.leastListHeight
            model: root.materialScheme ? generator.schemeRoles : null
        }

        PaletteEntryList {
            id: entryList
            objectName: "entryList"
            visible: !root.materialScheme && !root.showAudit
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.leastListHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: generator.entries
            // The scroll bar beside the cards, not over them; hidden while
            // every row fits.
            delegate: PaletteEntryDelegates {
                endSpace: entryBar.visible ? entryBar.width : 0
            }
            ScrollBar.vertical: ScrollBar {
                id: entryBar
                objectName: "entryBar"
                visible: entryBar.size < 1
            }
        }

        PaletteAuditView {
            objectName: "auditView"
            visible: root.showAudit
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.leastListHeight
            // The page's margin is around the whole column already.
            inset: 0
            audit: paletteAudit
        }

    }

    ElevatedButton {
        id: saveButton
        objectName: "saveButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.pageMargin
        x: Math.round((parent.width - width) / 2)
        width: Math.min(parent.width - 2 * Metrics.pageMargin, Metrics.contentMaxWidth)
        iconText: Icons.save
        text: qsTrId("savePalette")
        onClicked: generator.save(qsTrId("newPaletteName"))
    }
}
