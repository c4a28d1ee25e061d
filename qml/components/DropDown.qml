pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark.Services

// An underlined drop-down of texts, drawn without layer effects so every
// scene-graph backend shows its bounds. As wide as its longest choice unless
// its layout makes it wider; Return and Enter open it as Space does. A shown
// index of -1 shows no choice.
ComboBox {
    id: root

    // The choice to show, from the state the drop-down stands for. Bound
    // again whenever the texts change (a new language): a new model puts the
    // control back on its first choice.
    property int shownIndex: -1
    currentIndex: root.shownIndex
    // What the choice is about, for screen readers, which read it before the choice.
    property string accessibleLabel
    Accessible.name: root.accessibleLabel !== "" ? root.accessibleLabel + ": " + root.displayText : root.displayText
    onModelChanged: root.currentIndex = Qt.binding(() => root.shownIndex)

    leftPadding: 0
    // One that cannot open shows no arrow, which leaves its text the room.
    indicator.visible: root.enabled
    font.pixelSize: Metrics.bodyLargeSize
    // The label's inset before the text; the right padding holds the arrow.
    implicitWidth: root.widestChoice + Metrics.pageMargin + root.leftPadding + root.rightPadding

    // The width of the longest choice, so none is cut short.
    readonly property real widestChoice: {
        let widest = 0;
        for (const choice of root.model ?? [])
            widest = Math.max(widest, metrics.advanceWidth(choice));
        return Math.ceil(widest);
    }
    FontMetrics {
        id: metrics
        font: root.font
    }

    // The chosen label after the same inset as in the list below.
    contentItem: Label {
        leftPadding: Metrics.pageMargin
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.displayText
        color: Theme.onSurface
        font: root.font
    }
    Accessible.onPressAction: root.popup.open()
    // While open, the keys choose the highlighted choice as usual.
    Keys.onReturnPressed: event => event.accepted = root.openOnReturn()
    Keys.onEnterPressed: event => event.accepted = root.openOnReturn()
    // Opens the choices; false when they are open already, so the key goes
    // on to them.
    function openOnReturn(): bool {
        if (root.popup.visible)
            return false;
        root.popup.open();
        return true;
    }
    delegate: ItemDelegate {
        id: choice
        required property int index
        required property string modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: Metrics.pageMargin
        font: root.font
        text: choice.modelData
        highlighted: root.highlightedIndex === choice.index
        Accessible.onPressAction: choice.clicked()
        // The style's own label would take markup in the text.
        contentItem: Label {
            textFormat: Text.PlainText
            text: choice.text
            font: choice.font
            color: Theme.onSurface
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    background: Item {
        implicitHeight: 48
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.onSurface
            opacity: root.pressed ? 0.12 : root.visualFocus ? 0.10 : root.hovered ? 0.08 : 0
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.onSurfaceVariant
        }
        // Inside, so a neighbour or a clipping parent never cuts it.
        FocusRing {
            control: root
            controlRadius: 4
            inside: true
        }
    }
    // The choices on a raised menu surface: its shadow drawn without layer
    // effects (the style's is one), its container a tone above the page, so
    // it stands out in the dark theme too.
    popup.background: Item {
        ElevationShadow {
            objectName: "popupShadow"
            elevation: 3
            radius: 4
        }
        Rectangle {
            objectName: "popupSurface"
            anchors.fill: parent
            radius: 4
            color: Theme.surfaceContainer
        }
    }
}
