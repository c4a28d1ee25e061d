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

status=0
if report=$("$lint" "$folder/Literal.qml"); then
  echo "the lint passed literal font sizes" >&2
  status=1
fi
lines=$(cut -d: -f2 <<<"$report" | sort -n | tr '\n' ' ')
if [ "$lines" != "4 5 6 8 " ]; then
  printf 'flagged lines: %s, expected 4 5 6 8\n%s\n' "$lines" "$report" >&2
  status=1
fi
if ! "$lint" "$folder/Named.qml"; then
  echo "the lint flagged sizes from Metrics" >&2
  status=1
fi
exit $status
