import QtQuick

// A square image filling a rounded card with a soft drop
// shadow. Painted on a canvas so it looks the same on every scene-graph
// backend, the software one included (no layer effects).
Canvas {
    id: root
    required property url source
    property real cardSize: 150
    property real radius: 24
    property color shadowColor
    property real shadowBlur: 15
    property real shadowOffsetY: 5

    readonly property real margin: 2 * root.shadowBlur
    width: root.cardSize + 2 * root.margin
    height: root.cardSize + 2 * root.margin + root.shadowOffsetY

    Component.onCompleted: root.loadImage(root.source)
    onImageLoaded: root.requestPaint()

    onPaint: {
        const ctx = root.getContext("2d");
        ctx.reset();
        const x = root.margin;
        const y = root.margin;
        const size = root.cardSize;
        const r = root.radius;
        const roundedRectPath = () => {
            ctx.beginPath();
            ctx.moveTo(x + r, y);
            ctx.arcTo(x + size, y, x + size, y + size, r);
            ctx.arcTo(x + size, y + size, x, y + size, r);
            ctx.arcTo(x, y + size, x, y, r);
            ctx.arcTo(x, y, x + size, y, r);
            ctx.closePath();
        };

        ctx.save();
        ctx.shadowColor = root.shadowColor;
        ctx.shadowBlur = root.shadowBlur;
        ctx.shadowOffsetY = root.shadowOffsetY;
        ctx.fillStyle = root.shadowColor;
        roundedRectPath();
        ctx.fill();
        ctx.restore();

        if (!root.isImageLoaded(root.source))
            return;
        ctx.save();
        roundedRectPath();
        ctx.clip();
        // Cover fit: our artwork is square, so it fills the card exactly.
        ctx.drawImage(root.source, x, y, root.cardSize, root.cardSize);
        ctx.restore();
    }
}
