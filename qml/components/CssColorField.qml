import QtQuick
import QtQuick.Controls
import Huelark.Services

// A field for any CSS color text, with a line under it: where the text stops
// being a color, else the hint (when there is one). A focus scope, so that a
// page can give it the first focus.
FocusScope {
    id: root
    property alias text: input.text
    property alias label: input.label
    property string accessibleName: root.label
    property string hint
    // The 1-based character where the text stops being a color; 0 for none.
    property int errorPosition
    // The user changed the text (not a change of text from a binding).
    signal textEdited

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    // Laid out by width, not by a layout: a wrapping text in a layout keeps a
    // stale height.
    Column {
        id: column
        width: root.width

        OutlinedTextField {
            id: input
            objectName: "cssInput"
            width: parent.width
            focus: true
            Accessible.name: root.accessibleName
            Accessible.description: error.visible ? error.text : root.hint
            onTextEdited: root.textEdited()
        }
        Label {
            id: error
            objectName: "inputError"
            width: parent.width
            visible: root.errorPosition > 0
            textFormat: Text.PlainText
            //: %1: the character (1, 2, …) of the typed text where it stops being a color
            text: qsTrId("colorTextInvalid").arg(root.errorPosition)
            wrapMode: Text.Wrap
            color: Theme.error
            font.pixelSize: Metrics.bodySmallSize
        }
        Label {
            objectName: "inputHint"
            width: parent.width
            visible: root.errorPosition === 0 && root.hint.length > 0
            textFormat: Text.PlainText
            text: root.hint
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
            font.pixelSize: Metrics.bodySmallSize
        }
    }
}
