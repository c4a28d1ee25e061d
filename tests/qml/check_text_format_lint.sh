#!/usr/bin/env bash
# The QML lint's text-format rule flags exactly the texts that would read
# markup, and passes a file without them.
#   tests/qml/check_text_format_lint.sh <tools/lint_text_format.sh>
set -euo pipefail
lint=${1:?usage: check_text_format_lint.sh <tools/lint_text_format.sh>}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Flagged: 3 (no format; the braces in its text do not count), 8 (only its
# child is plain), 12 (another format on one of our text components), 16 and
# 17 (AutoText). The one-liner and the marked rich text pass.
cat >"$folder/Flagged.qml" <<'QML'
import QtQuick
Item {
    Text {
        text: "{ not a brace }"
    }
    Label { text: "x"; textFormat: Text.PlainText }
    Item {
        Label {
            Text { textFormat: Text.PlainText }
        }
    }
    MaterialIcon { textFormat: Text.RichText }
    Text { // rich text: a sample
        textFormat: Text.RichText
    }
    property Item header: Label {
        textFormat: Text.AutoText
    }
}
QML
cat >"$folder/Plain.qml" <<'QML'
import QtQuick
Label {
    id: root
    textFormat: Text.PlainText
    text: "<b>x</b>"
}
QML

source "$(dirname "${BASH_SOURCE[0]}")/lint_rule_check.sh"
expect_flagged "$lint" "$folder/Flagged.qml" "3 8 12 16 17"
expect_passed "$lint" "$folder/Plain.qml" "a plain Label"
exit $status
