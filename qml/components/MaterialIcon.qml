import QtQuick

// One glyph of the Material icon font, sized like an icon.
Text {
    id: root
    property real size: 24
    textFormat: Text.PlainText
    font.family: Icons.fontFamily
    font.pixelSize: root.size
    width: root.size
    height: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
