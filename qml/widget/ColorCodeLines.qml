import QtQuick
import QtQuick.Controls
import Huelark.Services

// A color's two code lines, the same in every language: "HEX: #2196F3" and
// "RGB: (33, 150, 243)". Alpha is not shown.
Column {
    id: root
    required property color color
    required property color textColor

    Label {
        objectName: "hexLine"
        textFormat: Text.PlainText
        text: "HEX: " + ColorTools.upperHex(root.color)
        color: root.textColor
        font.pixelSize: Metrics.bodyMediumSize
    }
    Label {
        objectName: "rgbLine"
        textFormat: Text.PlainText
        text: "RGB: (" + Math.round(root.color.r * 255) + ", " + Math.round(root.color.g * 255) + ", "
            + Math.round(root.color.b * 255) + ")"
        color: root.textColor
        font.pixelSize: Metrics.bodyMediumSize
    }
}
