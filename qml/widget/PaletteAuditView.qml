pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Huelark
import Huelark.Services

// A palette's accessibility audit: every pair of its colors as a matrix
// (each row's color as text on each column's), with the WCAG ratio and the
// APCA Lc in the row's color and the level reached in black or white, then for each color-vision deficiency the colors
// that collide, each shown in its own color. Arrow keys move between cells.
ScrollablePage {
    id: root
    required property PaletteAuditModel audit

    readonly property int cellSize: 60
    readonly property int count: root.audit.colorCount

    // Focuses a cell and scrolls the matrix sideways to show it.
    function focusCell(index: int) {
        if (index < 0 || index >= cellRepeater.count)
            return;
        const cell = cellRepeater.itemAt(index) as Item;
        cell.forceActiveFocus();
        const left = cell.mapToItem(matrix, 0, 0).x;
        if (left < matrixScroller.contentX)
            matrixScroller.contentX = left;
        else if (left + cell.width > matrixScroller.contentX + matrixScroller.width)
            matrixScroller.contentX = left + cell.width - matrixScroller.width;
    }

    Label {
        objectName: "noColors"
        visible: root.count === 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTrId("auditNoColors")
        color: Theme.onSurfaceVariant
        font.pixelSize: Metrics.bodyLargeSize
    }

    Heading {
        visible: root.count > 0
        Layout.topMargin: 0
        text: qsTrId("auditPairsHeading")
    }
    Hint {
        objectName: "truncated"
        visible: root.audit.truncated
        text: qsTrId("auditTruncated").arg(root.audit.maxColors)
    }
    Hint {
        visible: root.count > 0
        text: qsTrId("auditPairsHint")
    }

    // Wider than the page for many colors: then it scrolls sideways.
    Flickable {
        id: matrixScroller
        objectName: "matrixScroller"
        visible: root.count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: matrix.height
        contentWidth: matrix.width
        contentHeight: matrix.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar {}

        Column {
            id: matrix
            objectName: "matrix"
            Row {
                Item {
                    width: root.cellSize
                    height: root.cellSize / 2
                }
                Repeater {
                    model: root.audit.colors
                    delegate: Item {
                        id: columnHead
                        required property color color
                        width: root.cellSize
                        height: root.cellSize / 2
                        Swatch {
                            anchors.centerIn: parent
                            swatch: columnHead.color
                        }
                    }
                }
            }
            Row {
                Column {
                    Repeater {
                        model: root.audit.colors
                        delegate: Item {
                            id: rowHead
                            required property color color
                            width: root.cellSize
                            height: root.cellSize
                            Swatch {
                                anchors.centerIn: parent
                                swatch: rowHead.color
                            }
                        }
                    }
                }
                Grid {
                    objectName: "cells"
                    columns: Math.max(1, root.count)
                    Repeater {
                        id: cellRepeater
                        model: root.audit.cells
                        delegate: PairCell {}
                    }
                }
            }
        }
    }

    Heading {
        visible: root.count > 0
        text: qsTrId("auditCollisionsHeading")
    }
    Hint {
        visible: root.count > 0
        text: qsTrId("auditCollisionsHint").arg(root.audit.collisionDistance)
    }
    Repeater {
        objectName: "deficiencies"
        model: root.count > 0 ? [qsTrId("protanomaly"), qsTrId("deuteranomaly"), qsTrId("tritanomaly"),
            qsTrId("achromatopsia")] : []
        delegate: ColumnLayout {
            id: group
            required property int index
            required property string modelData
            objectName: "collisions" + group.index
            Layout.fillWidth: true
            Layout.topMargin: Metrics.itemGap
            spacing: Metrics.itemGap
            Label {
                objectName: "deficiencyName"
                textFormat: Text.PlainText
                text: group.modelData
                color: Theme.onSurface
                font.pixelSize: Metrics.bodyLargeSize
                font.weight: Font.Medium
                Accessible.role: Accessible.Heading
            }
            Label {
                objectName: "noCollisions"
                visible: collisionRepeater.count === 0
                textFormat: Text.PlainText
                text: qsTrId("noCollisions")
                color: Theme.onSurfaceVariant
                font.pixelSize: Metrics.bodyMediumSize
            }
            Repeater {
                id: collisionRepeater
                model: root.audit.collisionsOf(group.index)
                delegate: RowLayout {
                    id: collision
                    required property color firstColor
                    required property color secondColor
                    required property string firstHex
                    required property string secondHex
                    objectName: "collision"
                    spacing: Metrics.itemGap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTrId("collisionName").arg(collision.firstHex).arg(collision.secondHex)
                    Swatch { swatch: collision.firstColor }
                    Swatch { swatch: collision.secondColor }
                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId("collisionName").arg(collision.firstHex).arg(collision.secondHex)
                        color: Theme.onSurface
                        font.pixelSize: Metrics.bodyMediumSize
                    }
                }
            }
        }
    }
    Item { Layout.fillHeight: true }

    component Heading: Label {
        Layout.fillWidth: true
        Layout.topMargin: Metrics.sectionGap
        textFormat: Text.PlainText
        color: Theme.onSurface
        font.pixelSize: Metrics.titleMediumSize
        font.weight: Font.Medium
        Accessible.role: Accessible.Heading
    }

    component Hint: Label {
        Layout.fillWidth: true
        Layout.bottomMargin: Metrics.itemGap
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.onSurfaceVariant
        font.pixelSize: Metrics.bodyMediumSize
    }

    component Swatch: Rectangle {
        property color swatch
        width: 24
        height: 24
        radius: 12
        color: swatch
        border.width: 1
        border.color: Theme.outlineVariant
    }

    // One pair: the background is the column's color, the texts the row's.
    component PairCell: Control {
        id: cell
        required property int index
        required property int row
        required property int column
        required property color textColor
        required property color backgroundColor
        required property real wcag
        required property real apca
        readonly property bool diagonal: cell.row === cell.column
        readonly property string mark: ColorTools.reaches(ContrastChecker.Aaa, cell.wcag, cell.apca) ? "AAA"
            : ColorTools.reaches(ContrastChecker.Aa, cell.wcag, cell.apca) ? "AA"
            : ColorTools.reaches(ContrastChecker.Large, cell.wcag, cell.apca) ? qsTrId("markLarge")
            : qsTrId("markFail")
        readonly property string ratio: ColorTools.ratioText(cell.wcag)
        readonly property string lc: cell.apca.toFixed(0)

        objectName: "cell" + cell.index
        width: root.cellSize
        height: root.cellSize
        padding: 0
        focusPolicy: Qt.StrongFocus
        activeFocusOnTab: cell.index === 0
        Accessible.role: Accessible.Cell
        Accessible.name: cell.diagonal ? ColorTools.upperHex(cell.textColor)
            : qsTrId("auditCellName").arg(ColorTools.upperHex(cell.textColor))
                .arg(ColorTools.upperHex(cell.backgroundColor)).arg(cell.ratio).arg(cell.lc).arg(cell.mark)
        Keys.onRightPressed: root.focusCell(cell.index + 1)
        Keys.onLeftPressed: root.focusCell(cell.index - 1)
        Keys.onDownPressed: root.focusCell(cell.index + root.count)
        Keys.onUpPressed: root.focusCell(cell.index - root.count)

        background: Rectangle {
            color: cell.backgroundColor
            border.width: 1
            border.color: Theme.surface
            FocusRing {
                control: cell
                inside: true
            }
        }
        contentItem: Item {
            Column {
                visible: !cell.diagonal
                anchors.centerIn: parent
                // The measures in the row's own color, a sample of the pair.
                Repeater {
                    model: [cell.ratio, "Lc " + cell.lc]
                    delegate: Label {
                        required property string modelData
                        width: cell.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: modelData
                        color: cell.textColor
                        font.pixelSize: Metrics.bodySmallSize
                    }
                }
                // The verdict readable on any pair, failing ones above all.
                Label {
                    objectName: "mark"
                    width: cell.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: cell.mark
                    color: ColorTools.readableTextColor(cell.backgroundColor)
                    font.pixelSize: Metrics.bodySmallSize
                    font.weight: Font.Medium
                }
            }
        }
    }
}
