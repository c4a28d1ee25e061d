#!/usr/bin/env bash
# The QML lint's font-size rule flags every size written as a number, and
# passes sizes taken from Metrics.
#   tests/qml/check_pixel_size_lint.sh <tools/lint_pixel_size.sh>
set -euo pipefail
lint=${1:?usage: check_pixel_size_lint.sh <tools/lint_pixel_size.sh>}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Flagged: 4, 5 (a number in either branch), 6 (inside Qt.font), 8 (set
# from script). The comment, the string and the Metrics sizes pass.
cat >"$folder/Literal.qml" <<'QML'
import QtQuick
Item {
    // font.pixelSize: 14 in a comment
    Text { font.pixelSize: 14; text: "pixelSize: 12" }
    Text { font.pixelSize: enabled ? Metrics.bodySmallSize : 16 }
    property font heading: Qt.font({ bold: true, pixelSize: 24 })
    Text { font.pixelSize: Metrics.titleLargeSize; text: "pixelSize: 12" }
    Component.onCompleted: font.pixelSize = 20
}
QML
cat >"$folder/Named.qml" <<'QML'
import QtQuick
Text {
    id: root
    font.pixelSize: root.enabled ? Metrics.bodyLargeSize : Metrics.bodySmallSize
    property font heading: Qt.font({ pixelSize: Metrics.headlineSmallSize })
}
QML

source "$(dirname "${BASH_SOURCE[0]}")/lint_rule_check.sh"
expect_flagged "$lint" "$folder/Literal.qml" "4 5 6 8"
expect_passed "$lint" "$folder/Named.qml" "sizes from Metrics"
exit $status
