import QtQuick
import QtQuick.Controls
import Huelark.Services

// Material 3 raised button: corner radius 12, at least 50 high with 16 above
// and below the label and none at the sides, an optional leading icon.
// Return and Enter press it as Space does.
Button {
    id: root
    property string iconText
    property real labelSize: Metrics.labelLargeSize

    topPadding: Metrics.buttonPadding
    bottomPadding: Metrics.buttonPadding
    leftPadding: 0
    rightPadding: 0
    // The style keeps 6 above and below outside the shape; ours is the whole button.
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Metrics.buttonMinimumHeight, implicitContentHeight + topPadding + bottomPadding)
    font.capitalization: Font.MixedCase
    font.pixelSize: root.labelSize
    font.weight: Font.Medium

    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: LabelWithIcon {
        contentName: "buttonContent"
        iconText: root.iconText
        text: root.text
        font: root.font
        color: root.enabled ? Theme.primary : Theme.onSurfaceVariant
    }

    background: Item {
        ElevationShadow {
            elevation: root.down ? 2 : 1
            radius: Metrics.buttonRadius
        }
        Rectangle {
            anchors.fill: parent
            radius: Metrics.buttonRadius
            color: Theme.surfaceContainerLow
        }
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
