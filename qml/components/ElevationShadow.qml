import QtQuick
import Huelark.Services

// A soft shadow under a rounded shape of the parent's size, for a Material
// elevation. Canvas-painted so it shows on every scene-graph backend.
Canvas {
    id: root
    property real elevation: 1
    property real radius: 12
    property color shadowColor: Theme.shadow

    readonly property real blur: 2 * root.elevation
    readonly property real spread: root.blur + root.elevation

    anchors.fill: parent
    anchors.margins: -root.spread
    onElevationChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onShadowColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const w = width - 2 * root.spread;
        const h = height - 2 * root.spread;
        const r = Math.min(root.radius, w / 2, h / 2);
        const x = root.spread;
        const y = root.spread;
        ctx.shadowColor = Qt.rgba(root.shadowColor.r, root.shadowColor.g, root.shadowColor.b, 0.28);
        ctx.shadowBlur = root.blur;
        ctx.shadowOffsetY = root.elevation / 2;
        ctx.fillStyle = ctx.shadowColor;
        ctx.beginPath();
        ctx.moveTo(x + r, y);
        ctx.arcTo(x + w, y, x + w, y + h, r);
        ctx.arcTo(x + w, y + h, x, y + h, r);
        ctx.arcTo(x, y + h, x, y, r);
        ctx.arcTo(x, y, x + w, y, r);
        ctx.closePath();
        ctx.fill();
    }
}
