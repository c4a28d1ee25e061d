pragma Singleton
import QtQuick
import Huelark.Services

// The one way a color's code is copied: onto the clipboard as given, into
// the recent colors, then a notice naming it in upper case ("Code #1E88E5
// copied!").
QtObject {
    function copy(code: string) {
        Clipboard.setText(code);
        PickedColors.addCopiedText(code);
        NoticeQueue.show(qsTrId("codeCopied").arg(code.toUpperCase()));
    }
}
