import QtQuick
import Huelark.Services

// Two-tone squares that show through a translucent color drawn over them,
// clipped to a rounded rectangle of the item's size. Canvas-painted, so it
// needs no image and follows the theme.
Canvas {
    id: root
    property real radius: 0
    property real cellSize: 6
    property color lightColor: Theme.surfaceContainerLowest
    property color darkColor: Theme.surfaceContainerHighest

    onRadiusChanged: requestPaint()
    onCellSizeChanged: requestPaint()
    onLightColorChanged: requestPaint()
    onDarkColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const r = Math.min(root.radius, width / 2, height / 2);
        ctx.beginPath();
        ctx.roundedRect(0, 0, width, height, r, r);
        ctx.clip();
        ctx.fillStyle = root.lightColor;
        ctx.fillRect(0, 0, width, height);
        ctx.fillStyle = root.darkColor;
        for (let row = 0; row * root.cellSize < height; ++row) {
            for (let column = row % 2; column * root.cellSize < width; column += 2)
                ctx.fillRect(column * root.cellSize, row * root.cellSize, root.cellSize, root.cellSize);
        }
    }
}
