import QtQuick
import Huelark.Services

// A rounded shape of the item's size painted with a horizontal gradient
// through the given colors (one color fills it), optionally over two-tone
// squares that show through translucent colors. Canvas-painted: the round
// ends stay smooth on every scene-graph backend and no image is needed.
Canvas {
    id: root
    property var colors: []
    property bool checkered: false
    property real radius: 0
    property real cellSize: 6
    property color lightColor: Theme.surfaceContainerLowest
    property color darkColor: Theme.surfaceContainerHighest

    onColorsChanged: requestPaint()
    onCheckeredChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onLightColorChanged: requestPaint()
    onDarkColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const r = Math.min(root.radius, width / 2, height / 2);
        ctx.beginPath();
        ctx.roundedRect(0, 0, width, height, r, r);
        ctx.clip();
        if (root.checkered) {
            ctx.fillStyle = root.lightColor;
            ctx.fillRect(0, 0, width, height);
            ctx.fillStyle = root.darkColor;
            for (let row = 0; row * root.cellSize < height; ++row) {
                for (let column = row % 2; column * root.cellSize < width; column += 2)
                    ctx.fillRect(column * root.cellSize, row * root.cellSize, root.cellSize, root.cellSize);
            }
        }
        const count = root.colors.length;
        if (count === 0)
            return;
        const gradient = ctx.createLinearGradient(0, 0, width, 0);
        for (let i = 0; i < count; ++i)
            gradient.addColorStop(count > 1 ? i / (count - 1) : 0, root.colors[i]);
        ctx.fillStyle = gradient;
        ctx.fillRect(0, 0, width, height);
    }
}
