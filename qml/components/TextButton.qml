import QtQuick
import QtQuick.Controls
import Huelark.Services

// Material 3 text button: a label in the primary color, no container, as
// high as the raised button beside it. Return and Enter press it as Space does.
Button {
    id: root

    topPadding: Metrics.buttonPadding
    bottomPadding: Metrics.buttonPadding
    leftPadding: 12
    rightPadding: 12
    // The style keeps 6 above and below outside the shape; ours is the whole button.
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Metrics.buttonMinimumHeight, implicitContentHeight + topPadding + bottomPadding)
    font.capitalization: Font.MixedCase
    font.pixelSize: Metrics.labelLargeSize
    font.weight: Font.Medium

    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: Label {
        objectName: "buttonContent"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root.enabled ? Theme.primary : Theme.onSurfaceVariant
    }

    // Our own state layer: the style's ripple needs layer effects.
    background: Item {
        StateLayer {
            control: root
            radius: Metrics.buttonRadius
            color: Theme.primary
        }
        FocusRing {
            control: root
            controlRadius: Metrics.buttonRadius
        }
    }
}
