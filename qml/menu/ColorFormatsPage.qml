pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// A fourth view of ColorService's working color: a field that takes any CSS
// color text, the color in every chosen format with a copy button each, an
// OKLCH editor whose chroma slider marks where sRGB ends, and the colors
// copied or picked lately. A color beyond sRGB becomes its mapped form in
// the working color; the page says so and offers the unmapped texts.
Page {
    id: root
    objectName: "colorFormatsPage"

    // The names the formats go by; technical names, the same in both languages.
    readonly property var formatNames: ({
            "hex": "HEX",
            "srgb": "sRGB",
            "srgb-linear": "sRGB linear",
            "display-p3": "Display P3",
            "a98-rgb": "A98 RGB",
            "prophoto-rgb": "ProPhoto RGB",
            "rec2020": "Rec. 2020",
            "xyz-d65": "XYZ D65",
            "xyz-d50": "XYZ D50",
            "lab": "CIE Lab",
            "lch": "CIE LCH",
            "oklab": "OKLab",
            "oklch": "OKLCH",
            "hsl": "HSL",
            "hwb": "HWB",
            "hsv": "HSV",
            "cmyk": "CMYK"
        })
    // How far the chroma slider goes: beyond every RGB space the page shows.
    readonly property real maxChroma: 0.4

    function formatNote(id: string): string {
        if (id === "cmyk")
            return qsTrId("cmykNaiveNote");
        if (id === "hsv")
            return qsTrId("hsvNotCssNote");
        return "";
    }

    background: Rectangle {
        color: Theme.surface
    }

    header: TitleBar {
        title: qsTrId("colorFormats")
        leadingIcon: Icons.arrowBack
        onLeadingClicked: root.StackView.view.pop()
    }

    WorkingColorFormats {
        id: formats
        colorService: ColorService
    }

    ScrollablePage {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.itemGap

            Rectangle {
                objectName: "workingSwatch"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: Metrics.fieldHeight
                Layout.preferredHeight: Metrics.fieldHeight
                radius: Metrics.fieldRadius
                color: ColorService.color
                border.width: 1
                border.color: Theme.outlineVariant
            }
            CssColorField {
                id: input
                Layout.fillWidth: true
                focus: true
                label: qsTrId("cssColorLabel")
                hint: qsTrId("cssColorHint")
                errorPosition: formats.errorPosition
                onTextEdited: formats.acceptText(input.text)
            }
        }

        // The unmapped color, when the working color is its mapped form.
        Rectangle {
            objectName: "mappedNotice"
            Layout.fillWidth: true
            Layout.topMargin: Metrics.rowGap
            visible: formats.mapped
            implicitHeight: mappedColumn.implicitHeight + 2 * Metrics.itemGap
            radius: Metrics.cardRadius
            color: Theme.secondaryContainer
            ColumnLayout {
                id: mappedColumn
                anchors.fill: parent
                anchors.margins: Metrics.itemGap
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTrId("colorMappedToSrgb")
                    wrapMode: Text.Wrap
                    color: Theme.onSecondaryContainer
                    font.pixelSize: Metrics.bodyMediumSize
                }
                FormatRow {
                    objectName: "unmappedP3"
                    name: "Display P3"
                    text: formats.unmappedP3Text
                    textColor: Theme.onSecondaryContainer
                }
                FormatRow {
                    objectName: "unmappedOklch"
                    name: "OKLCH"
                    text: formats.unmappedOklchText
                    textColor: Theme.onSecondaryContainer
                }
            }
        }

        SectionTitle {
            text: qsTrId("formatsTitle")
        }
        Repeater {
            id: formatRepeater
            model: ColorFormatChoice.shownFormats
            FormatRow {
                required property string modelData
                objectName: "format_" + modelData
                name: root.formatNames[modelData]
                text: formats.texts[modelData]
                note: root.formatNote(modelData)
            }
        }
        Label {
            objectName: "noFormats"
            Layout.fillWidth: true
            visible: formatRepeater.count === 0
            textFormat: Text.PlainText
            text: qsTrId("noFormatsShown")
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodyMediumSize
        }
        TextButton {
            id: chooseButton
            objectName: "chooseFormats"
            checkable: true
            text: chooseButton.checked ? qsTrId("chooseFormatsDone") : qsTrId("chooseFormats")
        }
        // Each format with whether it is shown, and buttons to move it.
        Repeater {
            id: choiceRepeater
            model: chooseButton.checked ? ColorFormatChoice : null
            RowLayout {
                id: choiceRow
                required property string formatId
                required property bool shown
                required property int index
                objectName: "choice_" + choiceRow.formatId
                Layout.fillWidth: true
                CheckBox {
                    objectName: "shownBox"
                    Layout.fillWidth: true
                    checked: choiceRow.shown
                    text: root.formatNames[choiceRow.formatId]
                    onToggled: ColorFormatChoice.setShown(choiceRow.index, checked)
                }
                IconButton {
                    objectName: "moveUp"
                    iconText: Icons.arrowUpward
                    tip: qsTrId("moveUp")
                    enabled: choiceRow.index > 0
                    onClicked: ColorFormatChoice.move(choiceRow.index, choiceRow.index - 1)
                }
                IconButton {
                    objectName: "moveDown"
                    iconText: Icons.arrowDownward
                    tip: qsTrId("moveDown")
                    enabled: choiceRow.index < choiceRepeater.count - 1
                    onClicked: ColorFormatChoice.move(choiceRow.index, choiceRow.index + 1)
                }
            }
        }

        SectionTitle {
            text: qsTrId("oklchEditorTitle")
        }
        EditorSlider {
            id: lightnessSlider
            objectName: "lightnessSlider"
            name: "L"
            to: 1
            value: formats.lightness
            shown: formats.lightness.toFixed(3)
            onMoved: formats.setOklch(lightnessSlider.value, formats.chroma, formats.hue)
        }
        EditorSlider {
            id: chromaSlider
            objectName: "chromaSlider"
            name: "C"
            to: root.maxChroma
            value: formats.chroma
            shown: formats.chroma.toFixed(3)
            // Where sRGB ends: a tick on the track.
            marker: Math.min(1, formats.srgbChromaLimit / root.maxChroma)
            onMoved: formats.setOklch(formats.lightness, chromaSlider.value, formats.hue)
        }
        Label {
            objectName: "gamutNote"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTrId("srgbGamutEnds").arg(formats.srgbChromaLimit.toFixed(3))
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodySmallSize
        }
        EditorSlider {
            id: hueSlider
            objectName: "hueSlider"
            name: "H"
            to: 360
            value: formats.hue
            shown: Math.round(formats.hue) % 360 + "°"
            onMoved: formats.setOklch(formats.lightness, formats.chroma, hueSlider.value)
        }

        SectionTitle {
            text: qsTrId("recentColorsTitle")
        }
        Label {
            objectName: "noRecentColors"
            Layout.fillWidth: true
            visible: PickedColors.count === 0
            textFormat: Text.PlainText
            text: qsTrId("noRecentColors")
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodyMediumSize
        }
        Flow {
            objectName: "recentColors"
            Layout.fillWidth: true
            spacing: Metrics.chipGap
            Repeater {
                model: PickedColors
                RoundSwatchButton {
                    id: recent
                    required property color swatchColor
                    required property string hexText
                    required property int index
                    objectName: "recent" + recent.index
                    width: Metrics.iconButtonSize
                    height: Metrics.iconButtonSize
                    swatch: recent.swatchColor
                    code: recent.hexText
                    onClicked: ColorService.updateColor(recent.swatchColor)
                }
            }
        }
    }

    component SectionTitle: Label {
        Layout.fillWidth: true
        Layout.topMargin: Metrics.sectionGap
        textFormat: Text.PlainText
        color: Theme.primary
        font.pixelSize: Metrics.titleMediumSize
        font.weight: Font.Medium
    }

    // A format's name over its text, with a copy button. Anchored, not laid
    // out: a wrapping text in a layout row keeps a stale height.
    component FormatRow: Item {
        id: row
        property string name
        property string text
        property string note
        property color textColor: Theme.onSurface
        Layout.fillWidth: true
        // A little room between rows, so that a row of two lines (or a
        // wrapped note) does not run into the next one.
        implicitHeight: Math.max(texts.implicitHeight + Metrics.itemGap, copyButton.implicitHeight)
        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: copyButton.left
            anchors.rightMargin: Metrics.itemGap
            anchors.verticalCenter: parent.verticalCenter
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: row.note.length > 0 ? row.name + " · " + row.note : row.name
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
                font.pixelSize: Metrics.bodySmallSize
            }
            Label {
                objectName: "formatText"
                width: parent.width
                textFormat: Text.PlainText
                text: row.text
                // Between numbers where it can, inside a long one only where it must.
                wrapMode: Text.Wrap
                color: row.textColor
                font.pixelSize: Metrics.bodyLargeSize
            }
        }
        IconButton {
            id: copyButton
            objectName: "copyButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconText: Icons.contentCopy
            tip: qsTrId("copyFormat").arg(row.name)
            onClicked: CodeClipboard.copyText(row.text)
        }
    }

    // A labelled slider with its value.
    component EditorSlider: RowLayout {
        id: editor
        property string name
        property alias to: slider.to
        property alias value: slider.value
        property string shown
        // Where on the track (0 to 1) to mark an end; -1 for none.
        property real marker: -1
        signal moved
        Layout.fillWidth: true
        spacing: Metrics.itemGap
        Label {
            textFormat: Text.PlainText
            text: editor.name
            color: Theme.onSurface
            font.pixelSize: Metrics.titleMediumSize
        }
        Slider {
            id: slider
            objectName: "slider"
            Layout.fillWidth: true
            from: 0
            onMoved: editor.moved()
            Rectangle {
                objectName: "gamutEnd"
                visible: editor.marker >= 0
                x: slider.leftPadding + slider.availableWidth * editor.marker - width / 2
                y: (slider.height - height) / 2
                width: 2
                height: Metrics.chipHeight / 2
                color: Theme.error
            }
        }
        Label {
            objectName: "sliderValue"
            Layout.preferredWidth: Metrics.fieldHeight * 1.5
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: editor.shown
            color: Theme.onSurface
            font.pixelSize: Metrics.bodyLargeSize
        }
    }
}
