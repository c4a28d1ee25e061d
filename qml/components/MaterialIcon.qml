import QtQuick

// One glyph of the Material icon font, sized like an icon. Hidden from
// screen readers: a private-use code point reads as nothing; the control
// around it carries the name.
Text {
    id: root
    property real size: 24
    Accessible.ignored: true
    textFormat: Text.PlainText
    font.family: Icons.fontFamily
    font.pixelSize: root.size
    width: root.size
    height: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
