pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// Checks text on a background: the two colors (picker, eyedropper or CSS
// color text each), a live sample, the WCAG 2 ratio with its levels, the
// APCA Lc with its uses, the nearest passing text or background for a chosen
// target, and the sample as each color-vision deficiency sees it.
Page {
    id: root
    objectName: "contrastPage"
    // Also the page's accessible name.
    title: qsTrId("contrastTitle")

    ContrastChecker {
        id: checker
        objectName: "checker"
    }

    // Which color the picker or the eyedropper is changing.
    enum Side {
        Text,
        Background
    }
    property int pickerSide: ContrastPage.Side.Text
    property int eyedropperSide: -1

    function setColor(side: int, color: color) {
        if (side === ContrastPage.Side.Text)
            checker.textColor = color;
        else
            checker.backgroundColor = color;
    }

    function pickColor(side: int) {
        root.pickerSide = side;
        picker.title = side === ContrastPage.Side.Text ? qsTrId("contrastTextColor") : qsTrId("background");
        picker.color = side === ContrastPage.Side.Text ? checker.textColor : checker.backgroundColor;
        picker.open();
    }

    function pickFromScreen(side: int) {
        root.eyedropperSide = side;
        ScreenColorPicker.pick();
    }

    ColorPickerDialog {
        id: picker
        objectName: "picker"
        parent: Overlay.overlay
        onColorPicked: picked => root.setColor(root.pickerSide, picked)
    }

    Connections {
        target: ScreenColorPicker
        enabled: root.eyedropperSide >= 0
        function onPicked(color: color) {
            root.setColor(root.eyedropperSide, color);
            root.eyedropperSide = -1;
        }
        function onCancelled() {
            root.eyedropperSide = -1;
        }
        function onFailed() {
            root.eyedropperSide = -1;
        }
    }

    readonly property string ratioText: ColorTools.ratioText(checker.wcagRatio) + ":1"
    readonly property string lcText: "Lc " + checker.apcaLc.toFixed(1)

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        title: root.title
        leadingIcon: Icons.arrowBack
        onLeadingClicked: root.StackView.view.pop()
    }

    ScrollablePage {
        id: body
        objectName: "contrastBody"
        anchors.fill: parent

        ColorSideRow {
            objectName: "textRow"
            side: ContrastPage.Side.Text
            swatch: checker.textColor
            title: qsTrId("contrastTextColor")
            eyedropperName: qsTrId("pickTextFromScreen")
            cssName: qsTrId("textCssName")
        }
        ColorSideRow {
            objectName: "backgroundRow"
            side: ContrastPage.Side.Background
            swatch: checker.backgroundColor
            title: qsTrId("background")
            eyedropperName: qsTrId("pickBackgroundFromScreen")
            cssName: qsTrId("backgroundCssName")
        }
        TextButton {
            objectName: "swapButton"
            Layout.alignment: Qt.AlignLeft
            text: qsTrId("contrastSwap")
            onClicked: checker.swap()
        }

        // The pair itself: body text, large text and a control's outline.
        Rectangle {
            objectName: "sample"
            Layout.fillWidth: true
            Layout.topMargin: Metrics.rowGap
            implicitHeight: sampleColumn.implicitHeight + 2 * Metrics.pageMargin
            radius: Metrics.cardRadius
            color: checker.backgroundColor
            border.width: 1
            border.color: Theme.outlineVariant
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("contrastSampleName").arg(ColorTools.upperHex(checker.textColor))
                .arg(ColorTools.upperHex(checker.backgroundColor))

            SamplePair {
                id: sampleColumn
                anchors.fill: parent
                anchors.margins: Metrics.pageMargin
                textColor: checker.textColor
            }
        }

        SectionHeading {
            text: qsTrId("wcagHeading")
        }
        Label {
            objectName: "wcagRatio"
            textFormat: Text.PlainText
            text: root.ratioText
            color: Theme.onSurface
            font.pixelSize: Metrics.headlineSmallSize
            Accessible.name: qsTrId("wcagRatioName").arg(ColorTools.ratioText(checker.wcagRatio))
        }
        GridLayout {
            objectName: "wcagLevels"
            Layout.topMargin: Metrics.itemGap
            columns: 3
            columnSpacing: Metrics.chipGap
            rowSpacing: Metrics.itemGap

            LevelLabel { text: qsTrId("normalTextLevel") }
            LevelBadge { objectName: "normalAa"; level: "AA"; target: ContrastChecker.Aa }
            LevelBadge { objectName: "normalAaa"; level: "AAA"; target: ContrastChecker.Aaa }
            LevelLabel { text: qsTrId("largeTextLevel") }
            LevelBadge { objectName: "largeAa"; level: "AA"; target: ContrastChecker.Large }
            LevelBadge { objectName: "largeAaa"; level: "AAA"; target: ContrastChecker.Aa }
            LevelLabel { text: qsTrId("uiComponentsLevel") }
            LevelBadge { objectName: "uiAa"; level: "AA"; target: ContrastChecker.Ui }
        }

        SectionHeading {
            text: qsTrId("apcaHeading")
        }
        Label {
            objectName: "apcaLc"
            textFormat: Text.PlainText
            text: root.lcText
            color: Theme.onSurface
            font.pixelSize: Metrics.headlineSmallSize
        }
        Repeater {
            objectName: "apcaBands"
            // From the highest use down; each reached once |Lc| is at least its floor.
            model: [
                { band: ContrastChecker.PreferredBodyText, text: qsTrId("apcaBand90") },
                { band: ContrastChecker.BodyText, text: qsTrId("apcaBand75") },
                { band: ContrastChecker.OtherText, text: qsTrId("apcaBand60") },
                { band: ContrastChecker.LargeText, text: qsTrId("apcaBand45") },
                { band: ContrastChecker.SpotText, text: qsTrId("apcaBand30") },
                { band: ContrastChecker.NonText, text: qsTrId("apcaBand15") }
            ]
            delegate: PassRow {
                required property var modelData
                objectName: "apcaBand" + modelData.band
                passed: checker.apcaBand >= modelData.band
                text: modelData.text
            }
        }

        SectionHeading {
            text: qsTrId("fixHeading")
        }
        DropDown {
            id: targetBox
            objectName: "targetBox"
            Layout.fillWidth: true
            // In the order of ContrastChecker.Target.
            model: ["AA 4.5:1", "AAA 7:1", qsTrId("targetLarge"), qsTrId("targetUi"), "Lc 45", "Lc 60", "Lc 75",
                "Lc 90"]
            shownIndex: checker.target
            onActivated: index => checker.target = index
            Accessible.name: qsTrId("fixTarget")
        }
        Label {
            objectName: "fixStatus"
            Layout.fillWidth: true
            Layout.topMargin: Metrics.itemGap
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: checker.passesTarget ? qsTrId("pairPasses")
                : (!checker.hasFixText && !checker.hasFixBackground ? qsTrId("noFixFound") : qsTrId("pairFails"))
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodyMediumSize
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: Metrics.itemGap
            spacing: Metrics.chipGap
            visible: !checker.passesTarget
            FixButton {
                objectName: "fixTextButton"
                text: qsTrId("fixText")
                fix: checker.fixText
                available: checker.hasFixText
                onClicked: checker.applyFixText()
            }
            FixButton {
                objectName: "fixBackgroundButton"
                text: qsTrId("fixBackground")
                fix: checker.fixBackground
                available: checker.hasFixBackground
                onClicked: checker.applyFixBackground()
            }
        }

        SectionHeading {
            text: qsTrId("visionHeading")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.chipGap
            Label {
                objectName: "severityLabel"
                textFormat: Text.PlainText
                text: qsTrId("severityValue").arg(Math.round(severitySlider.value * 100))
                color: Theme.onSurface
                font.pixelSize: Metrics.bodyLargeSize
            }
            RangedSlider {
                id: severitySlider
                objectName: "severitySlider"
                Layout.fillWidth: true
                from: 0
                to: 1
                stepSize: 0.1
                snapMode: Slider.SnapAlways
                value: 1
                Accessible.name: qsTrId("severityName")
            }
        }
        GridLayout {
            objectName: "visionSamples"
            Layout.fillWidth: true
            columns: body.width > 560 ? 4 : 2
            columnSpacing: Metrics.chipGap
            rowSpacing: Metrics.chipGap
            Repeater {
                model: [
                    { deficiency: ContrastChecker.Protan, name: qsTrId("protanomaly") },
                    { deficiency: ContrastChecker.Deutan, name: qsTrId("deuteranomaly") },
                    { deficiency: ContrastChecker.Tritan, name: qsTrId("tritanomaly") },
                    { deficiency: ContrastChecker.Achroma, name: qsTrId("achromatopsia") }
                ]
                delegate: ColumnLayout {
                    id: vision
                    required property var modelData
                    readonly property color seenBackground: ColorTools.simulated(checker.backgroundColor,
                        vision.modelData.deficiency, severitySlider.value)
                    readonly property color seenText: ColorTools.simulated(checker.seenTextColor,
                        vision.modelData.deficiency, severitySlider.value)
                    objectName: "vision" + vision.modelData.deficiency
                    Layout.fillWidth: true
                    spacing: Metrics.itemGap
                    Rectangle {
                        objectName: "visionSample"
                        Layout.fillWidth: true
                        implicitHeight: 72
                        radius: Metrics.cardRadius
                        color: vision.seenBackground
                        border.width: 1
                        border.color: Theme.outlineVariant
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTrId("visionSampleName").arg(vision.modelData.name)
                            .arg(ColorTools.upperHex(vision.seenText)).arg(ColorTools.upperHex(vision.seenBackground))
                        Label {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: "Aa"
                            color: vision.seenText
                            font.pixelSize: Metrics.headlineSmallSize
                            font.bold: true
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: vision.modelData.name
                        color: Theme.onSurfaceVariant
                        font.pixelSize: Metrics.bodyMediumSize
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }

    // A color row with its own eyedropper beside it, and a field for any CSS
    // color text under them. The field shows the row's color as hex whenever
    // the color changes from elsewhere; what the user types stays as typed.
    component ColorSideRow: ColumnLayout {
        id: sideRow
        property int side
        property alias swatch: choice.swatch
        property alias title: choice.title
        property string eyedropperName
        property alias cssName: cssField.accessibleName
        // The color the field last followed, and whether the field itself is
        // changing it.
        property color followed
        property bool typing: false

        function follow() {
            if (Qt.colorEqual(sideRow.swatch, sideRow.followed))
                return;
            sideRow.followed = sideRow.swatch;
            if (!sideRow.typing)
                cssField.text = ColorTools.cssHex(sideRow.swatch);
        }

        Layout.fillWidth: true
        spacing: 0
        onSwatchChanged: sideRow.follow()
        Component.onCompleted: sideRow.follow()

        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.itemGap
            ColorChoiceRow {
                id: choice
                objectName: "choice"
                subtitle: ColorTools.upperHex(choice.swatch)
                    + (choice.swatch.a < 1 ? " " + qsTrId("opacityValue").arg(Math.round(choice.swatch.a * 100)) : "")
                onClicked: root.pickColor(sideRow.side)
            }
            IconButton {
                objectName: "eyedropper"
                visible: ScreenColorPicker.available
                enabled: !ScreenColorPicker.busy
                iconText: Icons.colorize
                tip: sideRow.eyedropperName
                Accessible.name: sideRow.eyedropperName
                onClicked: root.pickFromScreen(sideRow.side)
            }
        }
        CssColorField {
            id: cssField
            Layout.fillWidth: true
            Layout.bottomMargin: Metrics.itemGap
            label: qsTrId("cssColorLabel")
            errorPosition: ColorTools.cssErrorPosition(cssField.text)
            onTextEdited: {
                sideRow.typing = true;
                root.setColor(sideRow.side, ColorTools.cssColor(cssField.text));
                sideRow.typing = false;
            }
        }
    }

    component SectionHeading: Label {
        Layout.fillWidth: true
        Layout.topMargin: Metrics.sectionGap
        Layout.bottomMargin: Metrics.itemGap
        textFormat: Text.PlainText
        color: Theme.onSurface
        font.pixelSize: Metrics.titleMediumSize
        font.weight: Font.Medium
        Accessible.role: Accessible.Heading
    }

    component LevelLabel: Label {
        textFormat: Text.PlainText
        color: Theme.onSurface
        font.pixelSize: Metrics.bodyLargeSize
    }

    // A level's name with a mark: reached or not, for the current ratio.
    component LevelBadge: Rectangle {
        id: badge
        property string level
        property int target
        readonly property bool passed: ColorTools.reaches(badge.target, checker.wcagRatio, checker.apcaLc)
        implicitWidth: badgeContent.implicitWidth + 2 * Metrics.chipGap
        implicitHeight: Metrics.chipHeight
        radius: Metrics.chipRadius
        color: badge.passed ? Theme.primaryContainer : Theme.errorContainer
        Accessible.role: Accessible.StaticText
        Accessible.name: (badge.passed ? qsTrId("levelPasses") : qsTrId("levelFails")).arg(badge.level)
        LabelWithIcon {
            id: badgeContent
            anchors.centerIn: parent
            iconText: badge.passed ? Icons.check : Icons.close
            text: badge.level
            font.pixelSize: Metrics.labelLargeSize
            font.weight: Font.Medium
            color: badge.passed ? Theme.onPrimaryContainer : Theme.onErrorContainer
        }
    }

    // One use of APCA with a mark: reached or not.
    component PassRow: RowLayout {
        id: passRow
        property bool passed
        property string text
        Layout.fillWidth: true
        spacing: Metrics.itemGap
        Accessible.role: Accessible.StaticText
        Accessible.name: (passRow.passed ? qsTrId("levelPasses") : qsTrId("levelFails")).arg(passRow.text)
        MaterialIcon {
            text: passRow.passed ? Icons.check : Icons.close
            size: 20
            color: passRow.passed ? Theme.primary : Theme.error
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: passRow.text
            color: passRow.passed ? Theme.onSurface : Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodyMediumSize
        }
    }

    // Takes the nearest passing color of one side; hidden where there is none.
    component FixButton: ElevatedButton {
        id: fixButton
        property color fix
        property bool available
        visible: fixButton.available
        leftPadding: Metrics.pageMargin
        rightPadding: Metrics.pageMargin
        Accessible.name: qsTrId("fixName").arg(fixButton.text).arg(ColorTools.upperHex(fixButton.fix))
        contentItem: RowLayout {
            spacing: Metrics.itemGap
            Rectangle {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                radius: 10
                color: fixButton.fix
                border.width: 1
                border.color: Theme.outlineVariant
            }
            Label {
                objectName: "buttonContent"
                textFormat: Text.PlainText
                text: fixButton.text + "  " + ColorTools.upperHex(fixButton.fix)
                font: fixButton.font
                color: Theme.primary
            }
        }
    }

    // Body text at 16, large text at 24 bold and an outlined control, all in
    // the text color over the background.
    component SamplePair: ColumnLayout {
        id: samplePair
        property color textColor
        spacing: Metrics.rowGap
        Label {
            objectName: "sampleBody"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("contrastSampleBody")
            color: samplePair.textColor
            font.pixelSize: Metrics.bodyLargeSize
        }
        Label {
            objectName: "sampleLarge"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("contrastSampleLarge")
            color: samplePair.textColor
            font.pixelSize: Metrics.headlineSmallSize
            font.bold: true
        }
        Rectangle {
            objectName: "sampleOutline"
            implicitWidth: outlineContent.implicitWidth + 2 * Metrics.pageMargin
            implicitHeight: Metrics.buttonMinimumHeight - 10
            radius: Metrics.buttonRadius
            color: "transparent"
            border.width: 2
            border.color: samplePair.textColor
            LabelWithIcon {
                id: outlineContent
                anchors.centerIn: parent
                iconText: Icons.check
                text: qsTrId("contrastSampleUi")
                font.pixelSize: Metrics.labelLargeSize
                font.weight: Font.Medium
                color: samplePair.textColor
            }
        }
    }
}
