pragma Singleton
import QtQuick
import Huelark.Services

// The one way a color's code is copied: onto the clipboard as given, into
// the recent colors, then a notice naming it ("Code #1E88E5 copied!").
QtObject {
    // A hex code, named in upper case.
    function copy(code: string) {
        copyNamed(code, code.toUpperCase());
    }

    // CSS text, named as written: upper case would change what it says.
    function copyText(text: string) {
        copyNamed(text, text);
    }

    function copyNamed(text: string, shown: string) {
        Clipboard.setText(text);
        PickedColors.addCopiedText(text);
        NoticeQueue.show(qsTrId("codeCopied").arg(shown));
    }
}
